/*
 * Switches the main window between its tabs and keeps the parts around them in step: the update
 * bar, the functions box, the meeting list head and the SIP strip with the window's minimum size.
 * A navigate method selects its tab, sets these parts and then saves a number for the tab under
 * the user's JID. Buddies and chats share the contact tab, whose view addChatView installs once.
 * When the chat view or the SIP tab is not there yet, navigation is tried again through m_delayed.
 * The window delegate methods lay out the update bar and the note field.
 */
#include "core/PTManagers.h"
#include "mainwindow/VPMainWindowController.h"

#include "VCommonUI/VMProductBuildMgr.h"
#include "base/UserDefaults.h"
#include "chatwindows/VMPTIMContentViewController.h"
#include "core/VPLoader.h"
#include "core/VPMeetingHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTUtilHelper.h"
#include "mainwindow/VPMeetingListHelper.h"
#include "mainwindow/VPMeetingListMainController.h"
#include "mainwindow/main/MainWindowOutlets.h"
#include "messaging/VMMessengerAdapter.h"
#include "phone/VMSIPCallHelper.h"
#include "signin/VPLoginWindowController.h"

namespace {

// Y origin of the tab view. Its height is what remains above, so a content height of 640 without
// the strip gives a tab 576 high.
constexpr double kTabTop = 64;
constexpr double kMinWidth = 360;
constexpr double kMinHeight = 640;
// These are positions in the tab view. The SIP tab has no constant because its position is looked
// up by identifier.
constexpr long kHomeTab = 0;
constexpr long kContactTab = 1;
constexpr long kMeetingListTab = 2;
constexpr long kRecordedSegment = 1;

VMSIPCallHelper* mwSip()
{
    return ptmanagers::sipCallHelper().get();
}

VPMeetingListMainController* mwMeetingList()
{
    auto helper = ptmanagers::meetingListController();
    return helper ? helper->meetingListController() : nullptr;
}

} // namespace

// Missing outlets, no selected tab and an identifier that is not a string all give an empty
// string, so callers can compare the result directly.
std::string VPMainWindowController::selectedTabIdentifier() const
{
    const auto item = m_outlets ? m_outlets->tabView->selectedTabViewItem() : nullptr;
    return item && item->identifier().isString() ? item->identifier().stringValue() : std::string();
}

void VPMainWindowController::selectTab(long index)
{
    ui::TabView& tabs = *m_outlets->tabView;
    // The old view is hidden before the switch and the new one shown after it. In this order,
    // selecting the current tab again still ends with its view visible.
    if (auto previous = tabs.selectedTabViewItem(); previous && previous->view())
        previous->view()->setHidden(true);
    tabs.selectTabViewItemAtIndex(index);
    if (auto selected = tabs.selectedTabViewItem(); selected && selected->view())
        selected->view()->setHidden(false);
}

// Reads whether the update bar is hidden, so it must run after setUpdateViewVisible. The box goes
// down to 1 only when the bar is shown and direct share is enabled; otherwise it sits at 37.
void VPMainWindowController::placeFunctionsBox()
{
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    const bool barShown = !m_outlets->updateView->isHidden();
    const double y = barShown && util && util->isDirectShare2MREnabled() ? 1 : 37;
    const ui::Rect box = m_outlets->meetingFunctionsBox->frame();
    m_outlets->meetingFunctionsBox->setFrameOrigin(ui::Point(box.origin.x, y));
}

void VPMainWindowController::setUpdateViewVisible(bool visible) { m_outlets->updateView->setHidden(!visible); }

void VPMainWindowController::navigateToMeeting()
{
    // The result is not used; the call comes first so that the test of the outlets sees the state
    // it leaves behind.
    window();
    if (!m_outlets)
        return;
    selectTab(kHomeTab);
    auto login = loginWindowController();
    setUpdateViewVisible(login && login->isNewVersionAvailable());
    placeFunctionsBox();
    showMeetingListHead(false);
    checkSipReminderViewVisible();
    saveTabInfo(kSavedHome);
}

void VPMainWindowController::navigateToMeetingList()
{
    window();
    if (!m_outlets)
        return;
    setUpdateViewVisible(false);
    showMeetingListHead(true);
    selectTab(kMeetingListTab);
    placeFunctionsBox();
    if (m_outlets->controlMeetingListType->selectedSegment() == kRecordedSegment) {
        VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
        // Must follow showMeetingListHead, which has already set this button; for the recorded
        // segment its visibility depends on CMR support instead.
        m_outlets->buttonMeetingListRefresh->setHidden(!(util && util->isSupportCMR()));
        VPMeetingHelperAdapter* meetings = VPPTAppInterfaceAdapter::sharedMeetingHelperInstance();
        // With no history the prompt takes the place of the list and the method ends here, so the
        // steps below, saving the tab among them, are not reached.
        if (!meetings || meetings->getHistoryCount() < 1) {
            if (VPMeetingListMainController* list = mwMeetingList())
                list->showNoRecordingsPrompt();
            return;
        }
    }
    if (auto helper = ptmanagers::meetingListController())
        helper->onSelectMeetingListTabView();
    checkSipReminderViewVisible();
    removeAndCleanStartMeetingConfirm();
    saveTabInfo(kSavedMeetingList);
}

void VPMainWindowController::navigateToBuddies()
{
    addChatView();
    // Tries again after kRetryDelay until the chat controller and its view exist. There is no
    // limit on the number of tries.
    if (!m_IMContentViewController || !m_IMContentViewController->view()) {
        m_delayed.afterDelay(kRetryDelay, [this] { navigateToBuddies(); });
        return;
    }
    // Index 0 shows the buddies and index 1, in navigateToChats, the chats, both within the same
    // contact tab.
    m_IMContentViewController->showTabWithIndex(0);
    showIMView();
    removeAndCleanStartMeetingConfirm();
    saveTabInfo(kSavedContacts);
}

void VPMainWindowController::navigateToChats()
{
    addChatView();
    if (!m_IMContentViewController || !m_IMContentViewController->view()) {
        m_delayed.afterDelay(kRetryDelay, [this] { navigateToChats(); });
        return;
    }
    m_IMContentViewController->showTabWithIndex(1);
    showIMView();
    removeAndCleanStartMeetingConfirm();
    saveTabInfo(kSavedChats);
}

void VPMainWindowController::addChatView()
{
    if (m_addedChatView || !m_IMContentViewController || !m_outlets)
        return;
    const auto view = m_IMContentViewController->view();
    const long index = m_outlets->tabView->indexOfTabViewItemWithIdentifier(base::Value(std::string(kTabContact)));
    if (!view || index < 0)
        return;
    // Set only when the view and the tab have both been found, so a failed attempt can be
    // repeated, while a successful one is not done twice.
    m_addedChatView = true;
    m_outlets->tabView->tabViewItemAtIndex(index)->setView(view);
}

// The part common to buddies and chats. Its callers choose the inner tab beforehand and save their
// own tab number afterwards.
void VPMainWindowController::showIMView()
{
    window();
    if (!m_outlets)
        return;
    selectTab(kContactTab);
    setUpdateViewVisible(false);
    placeFunctionsBox();
    showMeetingListHead(false);
    checkSipReminderViewVisible();
}

void VPMainWindowController::navigateToSIPCalls()
{
    window();
    if (!m_outlets)
        return;
    const long index = m_outlets->tabView->indexOfTabViewItemWithIdentifier(base::Value(std::string(kTabSIP)));
    // The tab may not have been added yet, so the whole navigation is tried again later instead of
    // selecting a negative index.
    if (index < 0) {
        m_delayed.afterDelay(kRetryDelay, [this] { navigateToSIPCalls(); });
        return;
    }
    selectTab(index);
    if (auto callView = m_sipCallsViewController ? m_sipCallsViewController->sipCallView() : nullptr)
        callView->selectKeypadOrHistoryByMissedCallNum();
    auto login = loginWindowController();
    setUpdateViewVisible(login && login->isNewVersionAvailable());
    placeFunctionsBox();
    showMeetingListHead(false);
    checkSipReminderViewVisible();
    removeAndCleanStartMeetingConfirm();
    saveTabInfo(kSavedPhone);
}

void VPMainWindowController::showMeetingListHead(bool show)
{
    // In a KWM build both controls are hidden here, whatever the caller asks for.
    const bool hidden = !show || VMProductBuildMgr::isBuildForKWM();
    m_outlets->controlMeetingListType->setHidden(hidden);
    m_outlets->buttonMeetingListRefresh->setHidden(hidden);
}

// The key is the user's JID followed by "tab"; nothing is kept while the
// messenger is not there to name the user.
void VPMainWindowController::saveTabInfo(int value)
{
    auto messenger = ptmanagers::messengerAdapter();
    if (!messenger || !messenger->getMessenger())
        return;
    base::UserDefaults* defaults = base::UserDefaults::standardUserDefaults();
    defaults->setInteger(value, messenger->getMySelfJID() + "tab");
    defaults->synchronize();
}

// The strip shows only during a call and while another tab than the SIP one is selected, so this
// must run after the tab has been switched.
void VPMainWindowController::checkSipReminderViewVisible()
{
    const auto strip = m_sipCallsViewController ? m_sipCallsViewController->sipRemindView() : nullptr;
    VMSIPCallHelper* sip = mwSip();
    if (!strip || !m_outlets || !sip || !sip->isSIPFeatureEnabled())
        return;
    const bool inCall = sip->isInSIPCall();
    const bool shown = inCall && selectedTabIdentifier() != kTabSIP;
    const double stripHeight = strip->frame().size.height;
    ui::Window& window = *m_outlets->window;
    const ui::Rect content = window.contentRectForFrameRect(window.frame());
    if (shown) {
        // With a strip 40 high the minimum is 680: a content height of 650 grows to 680, and one
        // of 700 stays. The width and the frame's origin are kept.
        const double minimum = stripHeight + kMinHeight;
        if (content.size.height < minimum) {
            const ui::Rect grown = window.frameRectForContentRect(
                ui::Rect(content.origin.x, content.origin.y, content.size.width, minimum));
            window.setFrame(ui::Rect(window.frame().origin, grown.size), true);
        }
        // The limits are content sizes, but setMinSize is given a frame size, hence the
        // conversion.
        window.setMinSize(window.frameRectForContentRect(ui::Rect(0, 0, kMinWidth, minimum)).size);
    } else if (!inCall) {
        window.setMinSize(window.frameRectForContentRect(ui::Rect(0, 0, kMinWidth, kMinHeight)).size);
    }
    applySipStripFrames(shown, stripHeight);
    strip->setHidden(!shown);
    window.contentView()->setNeedsDisplay(true);
}

// With a content height of 700 and a strip of 40, the tab runs from 64 to 660 and the strip begins
// at 660. When not shown, the tab reaches 700 and the strip lies just beyond the content. Frames
// are set only if they differ, which spares needless layout.
void VPMainWindowController::applySipStripFrames(bool stripShown, double stripHeight)
{
    const auto strip = m_sipCallsViewController->sipRemindView();
    const ui::Rect content = m_outlets->window->contentView()->bounds();
    const double top = content.size.height - (stripShown ? stripHeight : 0);
    const ui::Rect tab(0, kTabTop, content.size.width, top - kTabTop);
    if (m_outlets->tabView->frame() != tab)
        m_outlets->tabView->setFrame(tab);
    const ui::Rect stripFrame(0, tab.maxY(), content.size.width, stripHeight);
    if (strip->frame() != stripFrame)
        strip->setFrame(stripFrame);
}

// ---- New-version bar and window delegate ----

void VPMainWindowController::updateNewVersionPrompt()
{
    // On other tabs the bar is left as their navigate method set it.
    if (selectedTabIdentifier() != kTabAction)
        return;
    auto login = loginWindowController();
    setUpdateViewVisible(login && login->isNewVersionAvailable());
    placeFunctionsBox();
}

void VPMainWindowController::relocateUpdateButton()
{
    if (!m_outlets || !m_outlets->window->isVisible() || m_outlets->updateButton->isHidden())
        return;
    const double contentWidth = m_outlets->window->contentView()->bounds().size.width;
    const ui::Rect text = m_outlets->newVersionField->frame();
    const ui::Rect button = m_outlets->updateButton->frame();
    // Centres the text and button as one group with a gap of 5. For a content width of 360, a text
    // of 150 and a button of 95, x is 55 and the button starts at 210, leaving 55 on the right.
    const double x = (contentWidth - text.size.width - button.size.width - 5) / 2;
    m_outlets->newVersionField->setFrameOrigin(ui::Point(x, 16));
    m_outlets->updateButton->setFrameOrigin(ui::Point(x + text.size.width + 5, 12));
}

void VPMainWindowController::windowDidBecomeMain(ui::Window&) { relocateUpdateButton(); }

void VPMainWindowController::windowDidResize(ui::Window&)
{
    relocateUpdateButton();
    if (!m_outlets)
        return;
    VMStatusMessageTextField& note = *m_outlets->statusInfo;
    const double superWidth = note.superview() ? note.superview()->bounds().size.width : 0;
    // Bounds this wide keep the text from being limited by the field, so the result is its natural
    // width.
    const double cellWidth = note.cellSizeForBounds(ui::Rect(0, 0, 100000, note.frame().size.height)).width;
    const bool tooWide = cellWidth + 1 > superWidth - 113;
    // With a superview 360 wide, a text of 250 is too wide and gets 246 plus a tooltip with the
    // full text, while a text of 100 gets 103. An empty note takes the full 246.
    const double width = tooWide || note.stringValue().empty() ? superWidth - 114 : cellWidth + 3;
    note.setFrameSize(ui::Size(width, note.frame().size.height));
    note.setToolTip(tooWide ? note.stringValue() : std::string());
}
