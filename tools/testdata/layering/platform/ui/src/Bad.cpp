#include "ui/Window.h"
#include "devices/Device.h"
