#include "View/Shop/SaleDialog.h"
