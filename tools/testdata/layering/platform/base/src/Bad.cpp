#include "qorlib/Thing.h"
