#pragma once

#include <memory>

#include "base/Object.h"
#include "ui/Forward.h"
#include "ui/Menu.h"

class DoNotDisturbMenu;

// The user's own presence menu under the chevron of the chat window's header:
// Available, Do Not Disturb (a do-not-disturb submenu), Away, the personal
// note and the notification settings. Presence changes are posted for the
// chat side to carry out. The menu is its own delegate.
class UserStatusMenu : public base::Object, public ui::MenuDelegate {
public:
    enum Tag : long {
        kTagAvailable = 0,
        // Do Not Disturb and Away share it; a lookup by tag finds Do Not Disturb.
        kTagDoNotDisturbOrAway = 1,
        kTagPersonalNote = 2,
        kTagNotificationSetting = 3,
    };
    static constexpr int kPresenceAvailable = 3;
    static constexpr int kPresenceAway = 1;

    static std::shared_ptr<UserStatusMenu> create();

    // The menu to pop up.
    virtual ui::MenuRef menu() { return m_menu; }
    const std::shared_ptr<DoNotDisturbMenu>& doNotDisturbMenu() const { return m_doNotDisturb; }

    void settingUserStatus(const ui::MenuItem& item);
    void menuNeedsUpdate(ui::Menu& menu) override;

    // YES: the menu offers "Remove Personal Note" in place of "Add a Personal Note".
    bool hasPersonNote() const { return m_hasPersonNote; }
    void setHasPersonNote(bool hasNote) { m_hasPersonNote = hasNote; }

protected:
    UserStatusMenu() = default;
    void init();

private:
    ui::MenuItemRef addItem(const std::string& title, long tag, ui::ImageRef image);
    static void postPresence(int presence);
    void changePersonalNote();

    ui::MenuRef m_menu;
    std::shared_ptr<DoNotDisturbMenu> m_doNotDisturb;
    bool m_hasPersonNote { false };
};
