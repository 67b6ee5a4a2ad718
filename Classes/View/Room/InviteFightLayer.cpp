#include "View/Room/InviteFightLayer.h"
