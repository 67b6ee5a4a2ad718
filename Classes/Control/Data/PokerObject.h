#pragma once
// Cards live with the card rules.
#include "View/GameScene/Cards/PokerObject.h"
