/*
 * Fills the chat's "more" menu from the current meeting state, carries out some of its commands
 * and shows short notices in the tip area. Each refresh empties the menu and adds the owner's
 * ready-made items again, so conditions are judged anew and not patched. The controls belong to
 * the owner; this class keeps the timer that hides a notice.
 */
#include "chat/window/privileges/VPChatMoreMenu.h"

#include <filesystem>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMColor.h"
#include "VCommonUI/VMCustomMenu.h"
#include "VCommonUI/VMUtil.h"
#include "base/Strings.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorRecordAPI.h"
#include "chat/VPConfChatMgr.h"
#include "chat/window/VPChatInMeetingWindowCtrl.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VPConfHelper.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMSidePanelMgr.h"
#include "sharing/VMShareMgr.h"
#include "ui/SplitView.h"
#include "ui/TabView.h"
#include "ui/Window.h"
#include "ui/Workspace.h"

void VPChatMoreMenu::updateMoreButton()
{
    // The menu is rebuilt first because the button's visibility depends on the new item count: an
    // empty menu hides the button.
    resetMenu();
    if (m_owner.m_moreButton && m_owner.m_moreMenu)
        m_owner.m_moreButton->setHidden(m_owner.m_moreMenu->numberOfItems() == 0);
}

// The items in their order, each under its condition; the item set itself
// was made once when the meeting got ready.
void VPChatMoreMenu::resetMenu()
{
    auto& o = m_owner;
    auto& menu = o.m_moreMenu;
    if (!menu)
        return;
    menu->removeAllItems();
    auto manager = o.manager();
    // Saving is left out when the manager has it turned off, and for attendees of a webinar.
    if (o.m_saveMenuItem && manager && !manager->isSaveChatOff() && !(o.m_isWebinar && o.m_isAttendee))
        menu->addItem(o.m_saveMenuItem);
    if (o.m_isEnableFileTransfer)
        menu->addItem(o.m_sendMenuItem);
    if (addsHostSection()) {
        // A separator is added only below existing items, so the menu never starts with a line.
        if (menu->numberOfItems() > 0)
            menu->addItem(makeHostSeparator());
        menu->addItem(o.m_allowAttendeeChatTo);
        auto* helper = VPConfHelper::sharedConfHelper();
        // A webinar offers nobody and panelists, other meetings the host only; everyone is offered
        // in both.
        if (helper && helper->isWebinar()) {
            menu->addItem(o.m_send2NoneMenuItem);
            menu->addItem(o.m_send2PanelistsMenuItem);
        } else {
            menu->addItem(o.m_send2HostOnlyMenuItem);
        }
        menu->addItem(o.m_send2EveryoneMenuItem);
    }
    if (addsDockItem()) {
        if (menu->numberOfItems() > 0)
            menu->addItem(o.m_separatorMenuItem);
        menu->addItem(o.m_dockToVideoWindowMenuItem);
    }
}

bool VPChatMoreMenu::addsHostSection() const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    // With private chat off, a host still gets the section in a webinar but not in another
    // meeting.
    return m_owner.m_isHost && ((helper && helper->isWebinar()) || !m_owner.m_isPrivateOff);
}

// Only for the chat in its own window, outside full screen, and not while a
// share is sent unless the meeting's windows may show in it.
bool VPChatMoreMenu::addsDockItem() const
{
    auto main = managers::mainUIMgr();
    if (main && main->isFullScreen())
        return false;
    auto button = m_owner.m_moreButton;
    auto buttonWindow = button ? button->window() : nullptr;
    // The button sits in the controller's own window only while the chat is popped out; in any
    // other window there is nothing to dock.
    if (!buttonWindow || !m_owner.isWindowLoaded() || buttonWindow.get() != m_owner.window().get())
        return false;
    auto* helper = VPConfHelper::sharedConfHelper();
    if (!helper || !helper->isSendingSharing())
        return true;
    auto share = managers::shareMgr();
    return share && share->isEnableShareVelaWindows();
}

std::shared_ptr<VMCustomMenuButton> VPChatMoreMenu::makeHostSeparator() const
{
    // Made anew on each refresh, to the menu's current width, unlike the items the owner keeps.
    auto separator = VMCustomMenuButton::create(ui::Rect(0, 0, m_owner.m_moreMenu->width(), kSeparatorHeight));
    separator->setSeparator(true);
    separator->setNormalBackgroundColor(VMColor::colorWithRGBString("F0F0F0"));
    return separator;
}

void VPChatMoreMenu::moreButtonClicked()
{
    auto& menu = m_owner.m_moreMenu;
    if (!menu || !m_owner.m_moreButton)
        return;
    // A second click on the button closes the menu.
    if (menu->isPopupVisible()) {
        menu->hide();
        return;
    }
    menu->popupMenuForView(m_owner.m_moreButton);
    // The level is set after the popup call, when the popup window can be asked for.
    if (const auto& popup = menu->popupWindow())
        popup->setLevel(VMUtil::getFloatingWindowLevel());
}

// Pop-out goes off first, so that opening the chat again docks it.
void VPChatMoreMenu::docktoVideoWindow()
{
    if (auto side = managers::sidePanelMgr())
        side->setPopupChatWindowEnable(false);
    if (auto main = managers::mainUIMgr()) {
        main->closeChat();
        main->openChatWithChatId(VMSidePanelMgr::kKeepChatRecipient);
    }
    // The button may now be in another window, which decides whether the dock item belongs in the
    // menu.
    updateMoreButton();
}

// Where the file goes and what it is called is the conference's decision.
void VPChatMoreMenu::saveFile()
{
    IQorConfMgrAPI* conference = VMConfHelper::getConfApi();
    if (!conference)
        return;
    conference->SaveChat();
    showTipPage("save", kSavedNoticeSeconds);
}

void VPChatMoreMenu::showTipPage(const char* page, double seconds)
{
    m_owner.m_tabView->selectTabViewItemWithIdentifier(base::Value(page));
    m_owner.m_tipView->setHidden(false);
    // Drops the timer of an earlier notice, which would hide the new one too soon: a 5-second
    // notice followed 3 seconds later by a 10-second one would take the second away after 2
    // seconds.
    m_tipHide.cancelAll();
    m_tipHide.afterDelay(seconds, [this] { hideTipView(); });
}

void VPChatMoreMenu::closeTip()
{
    // The pending timer goes too, so it can't fire on a notice shown later.
    m_tipHide.cancelAll();
    hideTipView();
}

void VPChatMoreMenu::hideTipView()
{
    if (m_owner.m_tipView)
        m_owner.m_tipView->setHidden(true);
}

// The folder is handed to the desktop as one argument; no shell sees it.
void VPChatMoreMenu::showInFinder()
{
    // The recording interface is asked for only while there is a conference interface.
    IQorRecordAPI* record = VMConfHelper::getConfApi() ? VMConfHelper::getRecordApi() : nullptr;
    if (!record)
        return;
    IQorRecordAPI::QorString folderText;
    record->GetLocalSaveFolder(folderText);
    std::string folder(folderText.view());
    // Must come before back(), which is undefined on an empty string.
    if (folder.empty())
        return;
    // "/a/b" becomes "/a/b/", while a path that already ends in a slash stays as it is.
    if (folder.back() != '/')
        folder += '/';
    if (auto* workspace = ui::Workspace::sharedWorkspace())
        workspace->openFile(std::filesystem::path(folder));
}
