#pragma once

#include <memory>

#include "base/Object.h"
#include "ui/Forward.h"
#include "ui/MenuItem.h"

// The user's own status menu (available, do not disturb, away, personal note,
// notification settings) under the chevron of the chat window's header.
//
// Not built yet: it keeps the personal-note flag and has no menu to show.
class UserStatusMenu : public base::Object {
public:
    static std::shared_ptr<UserStatusMenu> create() { return std::shared_ptr<UserStatusMenu>(new UserStatusMenu()); }
    // The menu to pop up; nil until it is built.
    virtual ui::MenuRef menu() { return nullptr; }
    // YES: the menu offers "Remove Personal Note" in place of "Add a Personal Note".
    bool hasPersonNote() const { return m_hasPersonNote; }
    void setHasPersonNote(bool hasNote) { m_hasPersonNote = hasNote; }

protected:
    UserStatusMenu() = default;

private:
    bool m_hasPersonNote { false };
};
