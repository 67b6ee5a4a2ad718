#include "View/Rank/RankLayer.h"
