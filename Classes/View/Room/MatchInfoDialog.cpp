#include "View/Room/MatchInfoDialog.h"
