#include "View/Reward/VipLayer.h"
