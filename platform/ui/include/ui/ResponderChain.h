#pragma once

#include <string_view>

#include "ui/Forward.h"

namespace ui {

class ActionResponder;

// The responder chain of the key window, from its first responder through
// the views, the window and its controller: the first link that responds to
// the command, or null (no key window, or nobody on the chain handles it).
ActionResponder* targetForAction(std::string_view selector);
// Sends the command to that link; false when there is none.
bool sendActionAlongChain(std::string_view selector);

} // namespace ui
