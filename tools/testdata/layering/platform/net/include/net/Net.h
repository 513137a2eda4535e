#pragma once

#include "devices/Device.h"
