#include "View/BaiRen/BaiRenBasicScene.h"
