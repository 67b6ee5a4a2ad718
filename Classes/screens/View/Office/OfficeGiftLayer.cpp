#include "View/Office/OfficeGiftLayer.h"
