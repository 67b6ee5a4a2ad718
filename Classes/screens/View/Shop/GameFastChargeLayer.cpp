#include "View/Shop/GameFastChargeLayer.h"
