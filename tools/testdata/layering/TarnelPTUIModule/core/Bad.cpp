#include "qorlib/Thing.h"
#include "conf/Sink.h"
