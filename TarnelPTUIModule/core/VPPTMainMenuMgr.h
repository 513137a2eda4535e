#pragma once

#include <memory>
#include <string>

#include "base/Object.h"
#include "ui/Forward.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"

// The application's menu bar while the pre-meeting module is loaded: it puts
// its own menu bar ("MainMenu", built in code) in place of the host's and
// gives the host's back at clean-up, titles the items, shows, hides, enables
// and retitles them each time a menu opens or a key equivalent is tried, and
// carries out their actions through the sign-in window, the chat manager, the
// settings store, the usage log and the in-meeting module.
class VPPTMainMenuMgr : public base::Object, public ui::MenuItemValidation {
public:
    static std::shared_ptr<VPPTMainMenuMgr> create();
    ~VPPTMainMenuMgr() override;

    // Puts the host's menu bar back (once).
    void cleanUp();
    bool validateMenuItem(ui::MenuItem& item) override;
    // YES: Close takes Command alone; NO: Command with Shift (the chat window
    // keeps the plain key for itself while it is in front).
    void updateWindowCloseMenuItemKeyEquivalent(bool commandOnly);

    // Actions.
    void about();
    void check4Updates();
    void setting();
    void provideVelaFeedback();
    void giveFeedback();
    void joinVideoCall();
    void signFB();
    void switchAccount();
    void onHideVela();
    void onQuitVela();
    void uninstallVela();
    // Makes the next window that may take the keyboard key; never a sheet.
    void onSwitchWindow();
    void onToggleMeetingControls();
    void startScreenshot();
    void help();
    void tellYourFriends();

    ui::MenuRef ptMainMenu() const { return m_ptMainMenu; }
    ui::MenuRef previousMainMenu() const { return m_previousMainMenu; }
    void setPreviousMainMenu(ui::MenuRef menu) { m_previousMainMenu = std::move(menu); }
    // An item of the menu bar by its title key ("Log Out", "Switch Account").
    ui::MenuItemRef itemForKey(const std::string& key) const;
    ui::MenuItemRef windowCloseMenu() const { return m_windowCloseMenu; }
    ui::MenuItemRef menuItemMeetingControls() const { return m_menuItemMeetingControls; }
    ui::MenuItemRef editScreenshot() const { return m_editScreenshot; }

protected:
    VPPTMainMenuMgr() = default;
    // An edition sets its own items up here.
    virtual void initUIPSO() { }

private:
    void initMgr();
    void loadMainMenu();
    ui::MenuRef addApplicationMenu();
    ui::MenuRef addEditMenu();
    ui::MenuRef addWindowMenu();
    ui::MenuRef addHelpMenu();
    ui::MenuItemRef addItem(const ui::MenuRef& menu, const std::string& key, void (VPPTMainMenuMgr::*action)(),
                            std::string selector, std::string keyEquivalent = {});
    ui::MenuItemRef addStandardItem(const ui::MenuRef& menu, const std::string& key, std::string selector,
                                    std::string keyEquivalent = {});
    void awakeFromNib();
    void signOutOrShowSignIn(bool switchingAccount);
    static void logUsage(int code);

    ui::MenuRef m_ptMainMenu;
    ui::MenuRef m_previousMainMenu;
    bool m_installed { false };
    ui::MenuItemRef m_checkForUpdates;
    ui::MenuItemRef m_switchAccountMenu;
    ui::MenuItemRef m_recommendToFriends;
    ui::MenuItemRef m_windowCloseMenu;
    ui::MenuItemRef m_menuItemMeetingControls;
    ui::MenuItemRef m_editScreenshot;
};
