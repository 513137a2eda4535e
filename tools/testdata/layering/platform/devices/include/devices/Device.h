#pragma once

#include "ui/Window.h"
#include "net/Net.h"
