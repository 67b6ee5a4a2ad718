#include "View/Mail/MailLayer.h"
