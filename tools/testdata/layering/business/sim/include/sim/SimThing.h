#pragma once

#include "business/IThing.h"
#include "qorlib/Thing.h"
