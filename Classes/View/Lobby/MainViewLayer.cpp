#include "View/Lobby/MainViewLayer.h"
