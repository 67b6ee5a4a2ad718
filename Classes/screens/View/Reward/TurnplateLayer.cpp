#include "View/Reward/TurnplateLayer.h"
