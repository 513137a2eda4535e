// The "MainMenu" definition of the pre-meeting module, built in code: the
// application, Edit, Window and Help menus with their items' title keys,
// actions and key equivalents. Items without a target are the platform's
// standard commands.
#include "core/VPPTMainMenuMgr.h"

#include "VCommonUI/VPBundleHelper.h"
#include "ui/BindAction.h"
#include "ui/Event.h"

namespace {
// Every item keeps the title key it was made with as its represented
// object, so that it can be found again whatever the translation.
ui::MenuRef addSubmenu(const ui::MenuRef& parent, const std::string& key)
{
    // The submenu and the item that holds it get the same translated title, but only the holder
    // carries the key, so a search by key yields the item and never the menu itself.
    auto menu = ui::Menu::create(VPBundleHelper::localizedString(key));
    auto holder = ui::MenuItem::create(VPBundleHelper::localizedString(key));
    holder->setRepresentedObject(base::Value(std::string(key)));
    holder->setSubmenu(menu);
    parent->addItem(holder);
    return menu;
}
} // namespace

// Lets addStandardItem build and append the item, then binds the member function to it. The
// selector text still matters after that: validateMenuItem compares item.action() with literals
// such as "about:" and "signFB:", so a selector changed in one of the menu builders must be
// changed there too.
ui::MenuItemRef VPPTMainMenuMgr::addItem(const ui::MenuRef& menu, const std::string& key,
                                         void (VPPTMainMenuMgr::*action)(), std::string selector,
                                         std::string keyEquivalent)
{
    auto item = addStandardItem(menu, key, std::move(selector), std::move(keyEquivalent));
    // Copied out of the item, so the name stays valid whatever bindAction does to the item it is
    // given.
    const std::string name = item->action();
    ui::bindAction(item, self<VPPTMainMenuMgr>(), action, name);
    return item;
}

// Makes the item with a null target and appends it, so the order of calls in the menu builders is
// the order on screen. The item is returned so that a caller can change its modifier mask or keep
// it in a member.
ui::MenuItemRef VPPTMainMenuMgr::addStandardItem(const ui::MenuRef& menu, const std::string& key, std::string selector,
                                                 std::string keyEquivalent)
{
    auto item = ui::MenuItem::create(VPBundleHelper::localizedString(key), nullptr, std::move(selector),
                                     std::move(keyEquivalent));
    item->setRepresentedObject(base::Value(std::string(key)));
    menu->addItem(item);
    return item;
}

// The root must exist first, because each builder hangs its submenu on m_ptMainMenu, and the order
// of the calls is the order of the menus in the bar. awakeFromNib relies on this having run: it
// uses items stored here without a null check.
void VPPTMainMenuMgr::loadMainMenu()
{
    m_ptMainMenu = ui::Menu::create("MainMenu");
    addApplicationMenu();
    addEditMenu();
    addWindowMenu();
    addHelpMenu();
}

ui::MenuRef VPPTMainMenuMgr::addApplicationMenu()
{
    auto menu = addSubmenu(m_ptMainMenu, "Vela");
    addItem(menu, "About Vela", &VPPTMainMenuMgr::about, "about:");
    menu->addItem(ui::MenuItem::separatorItem());
    addItem(menu, "Preferences...", &VPPTMainMenuMgr::setting, "setting:", ",");
    addItem(menu, "Provide Vela Feedback...", &VPPTMainMenuMgr::provideVelaFeedback, "provideVelaFeedback:");
    m_checkForUpdates = addItem(menu, "Check for Updates...", &VPPTMainMenuMgr::check4Updates, "check4Updates:");
    // Hidden from the start; awakeFromNib shows this item and Switch Account again where
    // isBuildForVelaUs is false.
    m_checkForUpdates->setHidden(true);
    addItem(menu, "Join Meeting...", &VPPTMainMenuMgr::joinVideoCall, "joinVideoCall:");
    menu->addItem(ui::MenuItem::separatorItem());
    addSubmenu(menu, "Services");
    menu->addItem(ui::MenuItem::separatorItem());
    addItem(menu, "Hide Vela", &VPPTMainMenuMgr::onHideVela, "onHideVela:", "h");
    // Shares the letter h with the item before it, so Option in the mask keeps the two shortcuts
    // apart.
    addStandardItem(menu, "Hide Others", "hideOtherApplications:", "h")
        ->setKeyEquivalentModifierMask(ui::Modifier::Command | ui::Modifier::Option);
    addStandardItem(menu, "Show All", "unhideAllApplications:");
    menu->addItem(ui::MenuItem::separatorItem());
    m_switchAccountMenu = addItem(menu, "Switch Account", &VPPTMainMenuMgr::switchAccount, "switchAccount:");
    m_switchAccountMenu->setHidden(true);
    // The key stays "Log Out" even while validateMenuItem shows the title "Log In", so
    // itemForKey("Log Out") finds the item in both states.
    addItem(menu, "Log Out", &VPPTMainMenuMgr::signFB, "signFB:");
    addItem(menu, "Uninstall Vela", &VPPTMainMenuMgr::uninstallVela, "uninstallVela:");
    addItem(menu, "Quit Vela", &VPPTMainMenuMgr::onQuitVela, "onQuitVela:", "q");
    return menu;
}

ui::MenuRef VPPTMainMenuMgr::addEditMenu()
{
    auto menu = addSubmenu(m_ptMainMenu, "Edit");
    addStandardItem(menu, "Undo", "undo:", "z");
    // Redo has the same letter as Undo; without Shift in the mask the two would claim one
    // shortcut.
    addStandardItem(menu, "Redo", "redo:", "z")->setKeyEquivalentModifierMask(ui::Modifier::Command | ui::Modifier::Shift);
    menu->addItem(ui::MenuItem::separatorItem());
    addStandardItem(menu, "Cut", "cut:", "x");
    addStandardItem(menu, "Copy", "copy:", "c");
    addStandardItem(menu, "Paste", "paste:", "v");
    addStandardItem(menu, "Paste and Match Style", "pasteAsPlainText:", "v")
        ->setKeyEquivalentModifierMask(ui::Modifier::Command | ui::Modifier::Option | ui::Modifier::Shift);
    addStandardItem(menu, "Delete", "delete:");
    addStandardItem(menu, "Select All", "selectAll:", "a");
    menu->addItem(ui::MenuItem::separatorItem());
    auto find = addSubmenu(menu, "Find");
    addStandardItem(find, "Find...", "performFindPanelAction:", "f");
    addStandardItem(find, "Find and Replace...", "performFindPanelAction:", "f")
        ->setKeyEquivalentModifierMask(ui::Modifier::Command | ui::Modifier::Option);
    addStandardItem(find, "Find Next", "performFindPanelAction:", "g");
    addStandardItem(find, "Find Previous", "performFindPanelAction:", "g")
        ->setKeyEquivalentModifierMask(ui::Modifier::Command | ui::Modifier::Shift);
    addStandardItem(find, "Use Selection for Find", "performFindPanelAction:", "e");
    addStandardItem(find, "Jump to Selection", "centerSelectionInVisibleArea:", "j");
    // Kept in a member because validateMenuItem recognises this item by its pointer, not by its
    // selector.
    m_editScreenshot = addItem(menu, "Screenshot", &VPPTMainMenuMgr::startScreenshot, "startScreenshot:");
    return menu;
}

ui::MenuRef VPPTMainMenuMgr::addWindowMenu()
{
    auto menu = addSubmenu(m_ptMainMenu, "Window");
    addStandardItem(menu, "Minimize", "performMiniaturize:", "m");
    // Starts with the default modifiers; updateWindowCloseMenuItemKeyEquivalent later switches the
    // mask through this member.
    m_windowCloseMenu = addStandardItem(menu, "Close", "performClose:", "w");
    addStandardItem(menu, "Zoom", "performZoom:");
    menu->addItem(ui::MenuItem::separatorItem());
    addStandardItem(menu, "Bring All to Front", "arrangeInFront:");
    addItem(menu, "Move focus to next window", &VPPTMainMenuMgr::onSwitchWindow, "onSwitchWindow:", "`");
    m_menuItemMeetingControls = addItem(menu, "Always show meeting controls", &VPPTMainMenuMgr::onToggleMeetingControls,
                                        "onToggleMeetingControls:");
    return menu;
}

ui::MenuRef VPPTMainMenuMgr::addHelpMenu()
{
    // This title key is an identifier, not readable text, and itemForKey needs it in exactly this
    // form.
    auto menu = addSubmenu(m_ptMainMenu, "LN_Help_String_40539");
    m_recommendToFriends = addItem(menu, "Recommend Vela to Friends", &VPPTMainMenuMgr::tellYourFriends, "tellYourFriends:");
    addItem(menu, "Vela Help", &VPPTMainMenuMgr::help, "help:", "?");
    return menu;
}

// Searches the menu tree with a stack of menus instead of recursion and returns null when no key
// matches. The submenu pushed last is searched first. For "Find..." the root gives no match and
// pushes its four submenus; Help and Window are searched in vain, then Edit pushes its Find
// submenu, whose first item matches.
ui::MenuItemRef VPPTMainMenuMgr::itemForKey(const std::string& key) const
{
    // Before loadMainMenu this pointer is null, and the check inside the loop turns that into an
    // empty result.
    std::vector<ui::MenuRef> pending { m_ptMainMenu };
    while (!pending.empty()) {
        ui::MenuRef menu = pending.back();
        pending.pop_back();
        if (!menu)
            continue;
        for (const auto& item : menu->items()) {
            // Separators are added without a key, so the type is tested before the string is read.
            if (item->representedObject().isString() && item->representedObject().stringValue() == key)
                return item;
            if (item->hasSubmenu())
                pending.push_back(item->submenu());
        }
    }
    return nullptr;
}
