#pragma once

#include <string_view>

namespace ui {

class Event;

// The text-editing command (a selector name such as "insertNewline:") of a key
// typed without Command or Control; empty for keys that type text. Shared by
// every view that edits text, so a key means one thing everywhere.
std::string_view textCommandForKey(const Event& event);

} // namespace ui
