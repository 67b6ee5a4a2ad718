#include "View/Shop/BuyDialog.h"
