#pragma once

#include <optional>
#include <string>

#include "ui/AttributedString.h"

// A draft of an input box as JSON text: an array with one object per text
// run or token, in order: {"text": ...}, {"mention": name, "jid": JID},
// {"emoji": name, "index": n, "byPanel": bool}, {"command": text},
// {"picture": path}. Styles are not kept: the box gives its text one look.
namespace input_draft {

// "" for an empty text.
std::string write(const ui::AttributedString& text);
// Nil for text that is no draft; entries it does not know are left out.
std::optional<ui::AttributedString> read(const std::string& draft);

} // namespace input_draft
