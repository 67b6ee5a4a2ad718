#include "View/GameScene/Cards/MyCardsLayer.h"
