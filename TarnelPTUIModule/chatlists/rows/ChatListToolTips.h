#pragma once

#include <string>
#include <vector>

namespace ui {
class TextField;
class View;
}

// The tooltips of the chat list rows, shared by the conversation rows and the
// recent-chat rows.
namespace chatlists {

// A name of at most 80 characters as it stands; a longer one cut to its
// first 80 followed by " ... ".
std::string cutToolTipName(const std::string& name);

// The members' names in tooltip order: screen names (e-mail when empty),
// trimmed, empty ones skipped, sorted by plain comparison, then the people
// the conversation title names ("Zed, Amy & 3 others") moved to the front in
// the title's order.
std::vector<std::string> orderedMemberNames(std::vector<std::string> names, const std::string& title);

// The tooltip of a row for a name and session: "" for an empty name or
// session; without members the name (cut at 80 characters); with members the
// group's first 8 names joined by ", " and " ... " after them when there are
// more. A group whose members are not known yet answers "" and asks the
// messenger to refresh its member list.
std::string memberListToolTip(const std::string& name, const std::string& sessionID, bool listsMembers);

// Whether the pointer lies inside the text field's frame in the row.
bool isMouseOnTextField(const ui::View& row, const ui::TextField* textField);

// The floating tooltip of a row: nothing for an empty text or a row whose
// window is not key. When `show` (the pointer is over the row's text field
// and the row allows it) the shared tooltip shows the text 15 points right of
// and below the pointer, kept while the pointer stays over the text field;
// otherwise a shown tooltip with this text closes.
void checkFloatingToolTip(const ui::View& row, const ui::TextField* textField, const std::string& text, bool show);

} // namespace chatlists
