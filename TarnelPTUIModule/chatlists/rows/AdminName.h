#pragma once

#include <string>

namespace ui {
class TextField;
}

// An administrator's name in the member rows: the name, a blank and the
// orange "(Admin)" suffix, the name shortened to "N... (Admin)" until the text
// fits the field.
namespace chatlists {

// Shows the name with its suffix in the field; the full name is the tooltip
// when it had to be shortened, and the field has none otherwise. Answers
// whether the name was shortened.
bool showAdminName(ui::TextField& field, const std::string& name);

} // namespace chatlists
