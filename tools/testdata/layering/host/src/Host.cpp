#include "sim/SimThing.h"
