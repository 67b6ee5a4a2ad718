#include "View/Office/OfficeTaskLayer.h"
