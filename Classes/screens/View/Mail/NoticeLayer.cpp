#include "View/Mail/NoticeLayer.h"
