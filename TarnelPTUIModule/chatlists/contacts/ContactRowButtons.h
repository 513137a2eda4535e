#pragma once

#include <memory>

#include "ui/Geometry.h"

class VMColorfulTitleButton;

// The hover buttons of the contacts panel's rows.
namespace chatlists {

// A blue action button of a contact row (Chat, Meet, Call): white title,
// paler while disabled, brighter while pressed; hidden.
std::shared_ptr<VMColorfulTitleButton> makeContactActionButton(const char* titleKey);

// A grey action button of a group header (Chat, Meet): blue title, rounded
// style, a light stroke; hidden.
std::shared_ptr<VMColorfulTitleButton> makeHeaderActionButton(const char* titleKey);

// The localized Meet title: "Invite to Meeting" while the user is in a meeting.
const char* meetTitleKey();

} // namespace chatlists
