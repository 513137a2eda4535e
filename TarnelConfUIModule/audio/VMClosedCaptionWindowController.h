#pragma once

#include "audio/captions/VPCloseCaptionWindowController.h"

// The typing window's controller, as the toolbar and the menus name it.
using VMClosedCaptionWindowController = VPCloseCaptionWindowController;
