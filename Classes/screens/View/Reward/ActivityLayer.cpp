#include "View/Reward/ActivityLayer.h"
