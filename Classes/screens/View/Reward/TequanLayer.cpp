#include "View/Reward/TequanLayer.h"
