#include "View/GameScene/Seats/GamePlayerLayer.h"
