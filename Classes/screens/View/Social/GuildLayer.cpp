#include "View/Social/GuildLayer.h"
