#include "View/Office/OfficeLayer.h"
