#include "View/Office/OfficeLayerNew.h"
