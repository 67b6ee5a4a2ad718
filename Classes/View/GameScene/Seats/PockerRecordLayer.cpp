#include "View/GameScene/Seats/PockerRecordLayer.h"
