#include "View/Lobby/TopBarLayer.h"
