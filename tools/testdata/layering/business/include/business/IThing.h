#pragma once

#include "ui/Window.h"
#include "QorTemplate.h"
