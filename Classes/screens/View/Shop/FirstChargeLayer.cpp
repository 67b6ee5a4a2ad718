#include "View/Shop/FirstChargeLayer.h"
