#include "View/Shop/ChargeLayer.h"
