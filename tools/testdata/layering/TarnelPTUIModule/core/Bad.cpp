#include "qorlib/Thing.h"
#include "conf/Sink.h"
#include "sim/SimThing.h"
