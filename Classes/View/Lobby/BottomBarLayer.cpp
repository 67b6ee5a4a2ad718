#include "View/Lobby/BottomBarLayer.h"
