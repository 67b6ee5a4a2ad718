#include "View/GameScene/Seats/GameTopMenuLayer.h"
