#pragma once

#include <string_view>

namespace ui {

class Event;

// The text-editing command (a selector name such as "insertNewline:") of a key
// typed without Command or Control; empty for keys that type text. Shared by
// every view that edits text, so a key means one thing everywhere.
std::string_view textCommandForKey(const Event& event);
// The command of a key typed with Command (without Control): the arrows move
// to the ends of the document and of the line; empty for other keys.
std::string_view textCommandForCommandKey(const Event& event);

} // namespace ui
