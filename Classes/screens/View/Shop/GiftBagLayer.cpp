#include "View/Shop/GiftBagLayer.h"
