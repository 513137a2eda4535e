#include "devices/Device.h"
#include "net/Net.h"
#include "ui/Window.h"
