#include "View/Shop/PropShopLayer.h"
