#include "View/Reward/SignInLayer.h"
