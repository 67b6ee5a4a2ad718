#include "View/Shop/FundLayer.h"
