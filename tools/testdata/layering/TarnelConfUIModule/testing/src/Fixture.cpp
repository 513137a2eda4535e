// Allowed: the module's test fixtures sit outside the subsystems.
#include "video/gallery/Wall.h"
