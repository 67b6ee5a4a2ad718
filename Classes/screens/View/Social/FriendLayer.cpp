#include "View/Social/FriendLayer.h"
