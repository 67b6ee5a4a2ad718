#include "View/Reward/DailyTaskLayer.h"
