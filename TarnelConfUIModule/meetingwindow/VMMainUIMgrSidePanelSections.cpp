// The meeting window manager opens and closes the participants list and the
// chat: docked in the side panel, or in their own windows.
#include "chat/VPConfChatMgr.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMSidePanelMgr.h"
#include "participants/VPHCWindowController.h"
#include "sharing/VMShareMgr.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace {

bool isSendingWithoutOwnWindows()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    auto share = managers::shareMgr();
    return helper && helper->isSendingSharing() && !(share && share->isEnableShareVelaWindows());
}

// A section docks unless the window is in full screen, the user sends a
// share without the meeting's own windows, or the section was popped out.
bool sectionDocks(const VMMainUIMgr& main, bool poppedOut)
{
    return !main.isFullScreen() && !isSendingWithoutOwnWindows() && !poppedOut;
}

// Where a participants window shows: the sharing status bar's screen while
// the user shares without the meeting's windows, else the meeting window's.
std::shared_ptr<ui::Screen> participantWindowScreen()
{
    std::shared_ptr<ui::Screen> screen;
    if (isSendingWithoutOwnWindows()) {
        if (auto share = managers::shareMgr())
            screen = share->getFITScreen();
    } else if (auto main = managers::confWindow()) {
        screen = main->screen();
    }
    return screen ? screen : ui::Screen::mainScreen();
}

// A window left on another space comes to the target screen, centred.
void bringToScreen(ui::Window& window, const std::shared_ptr<ui::Screen>& target)
{
    if (!target || window.isOnActiveSpace() || window.screen() == target)
        return;
    const ui::Rect screen = target->frame();
    const ui::Size size = window.frame().size;
    window.setFrameOrigin({ screen.origin.x + screen.width() / 2 - size.width / 2,
                            screen.origin.y + screen.height() / 2 - size.height / 2 });
}

} // namespace

void VMMainUIMgr::openParticipantPanel()
{
    if (auto toolbar = toolbarController())
        toolbar->stopParticipantFlash();
    auto plist = plistMgr();
    if (!plist)
        return;
    plist->resetSearchField();
    auto side = sidePanelMgr();
    if (sectionDocks(*this, side && side->isPopupParticipantWindowEnabled())) {
        if (side)
            side->addParticipantView();
        plist->updateUI();
        plist->plistViewDidVisible();
        return;
    }
    auto window = plist->window();
    plist->moveViewToSuperView(window ? window->contentView() : nullptr);
    plist->updateUI();
    if (window)
        bringToScreen(*window, participantWindowScreen());
    plist->showWindow();
    plist->plistViewDidVisible();
}

void VMMainUIMgr::closeParticipantPanel()
{
    auto plist = plistMgr();
    if (plist && plist->isPlistWindowShowing())
        plist->close();
    auto side = sidePanelMgr();
    if (side && (side->isParticipantViewInSidePanel() || side->isParticipantViewCollapsed()))
        side->removeParticipantView();
}

void VMMainUIMgr::openChatWithChatId(int32_t chatId)
{
    if (auto toolbar = toolbarController())
        toolbar->stopChatFlash();
    auto chat = managers::chatMgr();
    auto side = sidePanelMgr();
    if (sectionDocks(*this, side && side->isPopupChatWindowEnabled())) {
        if (side && !side->isChatViewInSidePanel())
            side->addChatView();
        if (chat)
            chat->selectChatUser(chatId);
    } else if (chat) {
        chat->showChatWindow(chatId);
    }
    if (chat) {
        chat->setUnread(0);
        chat->reloadMessages();
    }
}

void VMMainUIMgr::closeChat()
{
    auto chat = managers::chatMgr();
    if (chat && chat->isChatWindowOpening())
        chat->closeChat();
    auto side = sidePanelMgr();
    if (side && (side->isChatViewInSidePanel() || side->isChatViewCollapsed()))
        side->removeChatView();
}
