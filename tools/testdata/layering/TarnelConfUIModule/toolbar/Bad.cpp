// Allowed: another subsystem's face.
#include "video/Video.h"
// A violation: another subsystem's private room.
#include "video/gallery/Wall.h"
