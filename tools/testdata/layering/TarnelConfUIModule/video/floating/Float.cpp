// Allowed: a subsystem uses its own private rooms.
#include "video/gallery/Wall.h"
