#include "View/Reward/BackpackLayer.h"
