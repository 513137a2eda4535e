// Saving the side panel's sections, closing them for full screen or a share
// sent, and bringing them back.
#include "meetingwindow/VMSidePanelMgr.h"

#include "chat/VPConfChatMgr.h"
#include "core/MeetingManagers.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/sidepanel/VMSidePanelViewController.h"
#include "participants/VPHCWindowController.h"
#include "ui/Window.h"

namespace {

// Collapsed is tested first, so it wins whatever inPanel says: (true, true) gives 2, (false, true)
// gives 1 and (false, false) gives 0.
int32_t sectionStatus(bool collapsed, bool inPanel)
{
    if (collapsed)
        return VMSidePanelMgr::Collapsed;
    return inPanel ? VMSidePanelMgr::Expanded : VMSidePanelMgr::NotInPanel;
}

} // namespace

bool VMSidePanelMgr::isPlistWindowVisible() const
{
    auto plist = managers::plistMgr();
    auto window = plist ? plist->window() : nullptr;
    return window && window->isVisible();
}

bool VMSidePanelMgr::isChatWindowOpen() const
{
    auto chat = managers::chatMgr();
    return chat && chat->isChatWindowOpening();
}

void VMSidePanelMgr::updatePlistIfShowing()
{
    auto plist = managers::plistMgr();
    if (plist && plist->isPlistViewShowing())
        plist->updateUI();
}

// Must run before closeSessionPanel(), since closing the sections changes the answers it records.
// Each call overwrites the previous state.
void VMSidePanelMgr::savePanelStatus()
{
    m_plistViewStatus = sectionStatus(isParticipantViewCollapsed(), isParticipantViewInSidePanel());
    m_chatViewStatus = sectionStatus(isChatViewCollapsed(), isChatViewInSidePanel());
}

void VMSidePanelMgr::closeSessionPanel()
{
    auto host = managers::mainUIMgr();
    if (!host)
        return;
    auto plist = managers::plistMgr();
    // Closes only a docked list; one in its own window is left open. A collapsed section is closed
    // whatever the list manager reports.
    if (isParticipantViewCollapsed() || (plist && plist->isPlistViewShowing() && !plist->isPlistWindowShowing()))
        host->closeParticipantPanel();
    auto chat = managers::chatMgr();
    if (chat && chat->isChatShowing() && !chat->isChatWindowOpening())
        host->closeChat();
}

// The section that leads is reopened first, and participants lead when both qualify. With
// participants saved as 2 and chat as 1, the second branch opens chat, then opens participants and
// collapses them. One section must be expanded, or in a window while its pop-out flag is off, for
// anything to be reopened.
void VMSidePanelMgr::restorePanelStatus()
{
    const bool plistOutOfPlace = isPlistWindowVisible() && !isPopupParticipantWindowEnabled();
    const bool chatOutOfPlace = isChatWindowOpen() && !isPopupChatWindowEnabled();
    if (plistOutOfPlace || m_plistViewStatus == Expanded) {
        restorePlistPanel();
        restoreChatPanel();
    } else if (chatOutOfPlace || m_chatViewStatus == Expanded) {
        restoreChatPanel();
        restorePlistPanel();
    }
}

void VMSidePanelMgr::restorePlistPanel()
{
    auto host = managers::mainUIMgr();
    if (!host)
        return;
    // A list in its own window with the flag off is closed first and opened again; the saved
    // status is not consulted then.
    if (isPlistWindowVisible() && !isPopupParticipantWindowEnabled()) {
        host->closeParticipantPanel();
        host->openParticipantPanel();
    } else if (m_plistViewStatus == Expanded) {
        host->openParticipantPanel();
    } else if (m_plistViewStatus == Collapsed) {
        host->openParticipantPanel();
        // Collapsing follows opening because it acts on a section that is already in the panel.
        controller().collapseParticipantView();
    }
}

void VMSidePanelMgr::restoreChatPanel()
{
    auto host = managers::mainUIMgr();
    if (!host)
        return;
    if (isChatWindowOpen() && !isPopupChatWindowEnabled()) {
        host->closeChat();
        host->openChatWithChatId(kKeepChatRecipient);
    } else if (m_chatViewStatus == Expanded) {
        host->openChatWithChatId(kKeepChatRecipient);
    } else if (m_chatViewStatus == Collapsed) {
        host->openChatWithChatId(kKeepChatRecipient);
        controller().collapseChatView();
    }
}

void VMSidePanelMgr::windowDidEnterFullScreen()
{
    // Taken before closeSessionPanel(), which would empty the panel and make this false.
    m_isOpenedWhenEnterFullScreen = hasSessionViewInSidePanel();
    savePanelStatus();
    closeSessionPanel();
}

void VMSidePanelMgr::windowDidExitFullScreen()
{
    restorePanelStatus();
    // Cleared after the restore, so isOpenedWhenEnterFullScreen() still gives the entry value
    // while sections reopen.
    m_isOpenedWhenEnterFullScreen = false;
}

void VMSidePanelMgr::sendingShareDidStarted()
{
    savePanelStatus();
    closeSessionPanel();
    updatePlistIfShowing();
    if (auto chat = managers::chatMgr())
        chat->sendingShareDidStarted();
    hideDraggingView();
}

void VMSidePanelMgr::sendingShareDidStopped()
{
    auto host = managers::mainUIMgr();
    // In full screen the sections stay closed and the saved states wait for
    // windowDidExitFullScreen(). A missing host counts as not in full screen, but the restore
    // methods then return early.
    if (!(host && host->isFullScreen()))
        restorePanelStatus();
    updatePlistIfShowing();
    if (auto chat = managers::chatMgr())
        chat->sendingShareDidStopped();
}
