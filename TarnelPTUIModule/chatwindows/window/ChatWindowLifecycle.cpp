// The chat window while it is open: the day-change tick, resizing and the
// split, the window delegate, keys, remote control and clean-up.
#include "chatwindows/VMChatWindowController.h"

#include <algorithm>

#include "VCommonUI/VMDateAdditions.h"
#include "VCommonUI/VMTooltipMgr.h"
#include "VCommonUI/VMWindowAdditions.h"
#include "base/Notification.h"
#include "base/RunLoop.h"
#include "ui/TextField.h"
#include "chatwindows/creategroup/CreateGroupPanel.h"
#include "base/Strings.h"
#include "base/Timer.h"
#include "chatlists/VMChatAlertWindowController.h"
#include "chatlists/VMChatTabItemView.h"
#include "chatlists/VMChatTestScrollView.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatGroupListWindowController.h"
#include "chatwindows/VMChatContentViewController.h"
#include "chatwindows/VMChatNotifyView.h"
#include "chatwindows/VMChatSplitView.h"
#include "chatwindows/VMPTUserOutlineView.h"
#include "core/PTManagers.h"
#include "core/VPPTMainMenuMgr.h"
#include "ui/Event.h"
#include "ui/TabView.h"
#include "ui/Window.h"

namespace {

// Runs the chat window between its opening and its clean-up, mostly by finding the current pane
// and passing window and key events on to it. Resizing narrows or widens the list column, with
// m_hasAdjustTabWidth remembering that the window did the narrowing. Delayed work goes through
// schedule, which keeps one pending action per key, so a long drag ends in a single save of the
// window size. cleanUp takes it all apart in order: events and delayed calls stop first, then
// panes and views are released, and the window is closed last.
constexpr double kSaveFrameDelay = 1.0;
// The session pane keeps at least this much of the window.
constexpr double kPaneMinimumWidth = 450;
constexpr uint16_t kUpArrow = 126;
constexpr uint16_t kDownArrow = 125;

} // namespace

// The first tick only stores the date, as there is nothing to compare with. Later ticks compare
// with the tick before, so a change of day is reported once.
void VMChatWindowController::onTimer()
{
    const base::Date now = base::Date::now();
    if (!m_lastDate) {
        m_lastDate = now;
        return;
    }
    if (!VMDateAdditions::isSameDayWithDate(now, *m_lastDate)) {
        // The text given to the panes is the day that has ended, taken from the last tick, and not
        // the new day.
        const std::string day = VMDateAdditions::stringWithPattern(*m_lastDate, "MM/dd/yyyy");
        // The loop runs over a copy of the list, so a pane that causes entries to be added or
        // removed does not upset it.
        for (const auto& pane : std::vector<ViewControllerRef>(m_sessionViewControllers))
            if (pane)
                pane->updateDateStringAfterOneDayPast(day);
    }
    m_lastDate = now;
}

std::shared_ptr<VMChatViewController> VMChatWindowController::getChatController(const std::string& sessionID)
{
    // An empty ID finds nothing, which lets callers pass currentSessionID() without testing it
    // first.
    if (sessionID.empty())
        return nullptr;
    for (const auto& pane : m_sessionViewControllers)
        if (pane && pane->sessionId() == sessionID)
            return pane;
    return nullptr;
}

void VMChatWindowController::addEmoji(const base::Dictionary& emoji)
{
    if (auto pane = getChatController(currentSessionID()))
        pane->addEmoji(emoji);
}

double VMChatWindowController::listColumnWidth() const { return m_listColumn ? m_listColumn->frame().size.width : 0; }

void VMChatWindowController::setListColumnWidth(double width)
{
    // Without a divider there is nothing to move, so the width is dropped and not kept for later.
    if (m_splitView && m_splitView->numberOfDividers() > 0)
        m_splitView->setPosition(width, 0);
}

void VMChatWindowController::windowDidResize(ui::Window& resized)
{
    auto pane = currentViewController();
    // New text widths change where lines break, so a pane that follows its newest message is
    // scrolled to the end again.
    if (pane && pane->textView() && pane->textView()->shouldAutoScroll())
        pane->textView()->scrollToEndOfDocument();
    const double width = resized.frame().size.width;
    if (width < kNarrowWindowWidth) {
        // The extra point of tolerance keeps a column that is already narrow from being set again,
        // and from being marked as narrowed by the window.
        if (listColumnWidth() > kNarrowListColumnWidth + 1) {
            setListColumnWidth(kNarrowListColumnWidth);
            m_hasAdjustTabWidth = true;
        }
        if (pane)
            pane->adjustListView();
    } else if (width > kNarrowWindowWidth && m_hasAdjustTabWidth) {
        // Reached only if the branch above narrowed the column before. The column gets the
        // standard kListColumnWidth, not the width it had earlier. At exactly kNarrowWindowWidth
        // neither branch runs, so the column does not flip back and forth there.
        m_hasAdjustTabWidth = false;
        setListColumnWidth(kListColumnWidth);
    }
    if (pane)
        pane->try2UpdateEmojiWndPosition();
    updateNotifyViewSize();
    relayoutCreateGroupView();
    scheduleSaveWindowSize();
}

void VMChatWindowController::scheduleSaveWindowSize()
{
    // Each move or resize step restarts the wait, so the size is saved one second after the last
    // step.
    schedule("saveWindowSize", kSaveFrameDelay, [this] { saveWindowSize(); });
}

void VMChatWindowController::windowDidMove(ui::Window&) { scheduleSaveWindowSize(); }

// The proposed size is accepted as it is; the call serves to switch the pane's mode during the
// resize. Each step turns it on and postpones turning it off until a second has passed without a
// step.
ui::Size VMChatWindowController::windowWillResize(ui::Window&, ui::Size proposedFrameSize)
{
    if (auto pane = currentViewController()) {
        pane->enableNoncontiguous();
        // The delayed action holds the pane weakly, so a pane closed in the meantime is not kept
        // alive by it.
        std::weak_ptr<VMChatViewController> weakPane = pane;
        schedule("disableNoncontiguous", kSaveFrameDelay, [weakPane] {
            if (auto kept = weakPane.lock())
                kept->disableNoncontiguous();
        });
    }
    return proposedFrameSize;
}

double VMChatWindowController::constrainMinCoordinate(ui::SplitView&, double, long)
{
    return kNarrowListColumnWidth;
}

double VMChatWindowController::constrainMaxCoordinate(ui::SplitView&, double, long)
{
    auto chatWindow = isWindowLoaded() ? window() : nullptr;
    // A window 700 wide leaves 700 - 450 = 250 for the list. In a wide window the limit is
    // kListColumnWidth instead, as the smaller of the two is returned.
    const double room = (chatWindow ? chatWindow->frame().size.width : 0) - kPaneMinimumWidth;
    return std::min(room, kListColumnWidth);
}

bool VMChatWindowController::shouldAdjustSizeOfSubview(ui::SplitView&, ui::View& view)
{
    // Refusing the list column means a window resize goes to the other side of the split, and the
    // list keeps its width unless windowDidResize changes it.
    return &view != m_listColumn.get();
}

// Command with W closes the current session and not the window, and Command with the up or down
// arrow changes tabs. Other keys go to the pane. Without a current pane the shortcuts do nothing
// either.
void VMChatWindowController::retainFocuse(const ui::Event& event)
{
    auto pane = currentViewController();
    if (!pane)
        return;
    const bool command = event.hasModifiers(ui::Modifier::Command);
    // Lowercasing lets the shortcut work when Shift or Caps Lock makes the character a capital W.
    if (command && base::asciiLowercase(event.characters()) == "w") {
        removeSession(currentSessionID(), 0);
    } else if (command && event.keyCode() == kUpArrow) {
        selectPreviewTab();
    } else if (command && event.keyCode() == kDownArrow) {
        selectNextTab();
    } else {
        pane->retainFocuse(event);
    }
}

void VMChatWindowController::windowDidBecomeMain(ui::Window&)
{
    if (auto pane = currentViewController())
        pane->checkMessageInfo();
    // This goes in a pair with windowDidResignMain, which passes true. Both must stay, or the menu
    // item's key would remain as the chat window set it.
    if (auto menus = ptmanagers::ptMainMenuMgr())
        menus->updateWindowCloseMenuItemKeyEquivalent(false);
}

void VMChatWindowController::windowDidResignMain(ui::Window&)
{
    if (auto pane = currentViewController())
        pane->checkMessageInfo();
    if (auto menus = ptmanagers::ptMainMenuMgr())
        menus->updateWindowCloseMenuItemKeyEquivalent(true);
}

void VMChatWindowController::windowWillClose(ui::Window& closing)
{
    auto pane = currentViewController();
    if (pane)
        pane->cleanDataBeforeClose();
    auto chatWindow = isWindowLoaded() ? window() : nullptr;
    if (auto* popup = VMChatGroupListWindowController::defaultWindowController(); popup && chatWindow)
        popup->removeFromPrarentWindow(chatWindow);
    if (pane)
        pane->try2CloseEmojiWnd();
    if (auto sheet = closing.attachedSheet()) {
        // The sheet is detached from its parent before it is closed.
        closing.endSheet(sheet.get());
        sheet->close();
    }
}

void VMChatWindowController::remoteControlChanged(const base::Notification& notification)
{
    auto chatWindow = isWindowLoaded() ? window() : nullptr;
    if (!chatWindow)
        return;
    const base::Value* changed = notification.userInfo() ? notification.userInfo()->find("Param_RemoteControl_ControlChange")
                                                         : nullptr;
    // Mouse events are accepted only when the value is present and true; a missing user info, a
    // missing key or false makes the window ignore them.
    chatWindow->setIgnoresMouseEvents(!(changed && changed->boolValue()));
}

// Replaces the pending action of the same key, so callers can ask as often as they like. The loop
// gets a weak reference, so waiting work does not keep the window controller alive.
void VMChatWindowController::schedule(const char* key, double delay, std::function<void()> action)
{
    auto* loop = base::RunLoop::main();
    // The cast fixes which address names this object to the loop. cancelScheduled and cleanUp use
    // the same cast; with several base classes another cast could give another address, and the
    // cancel would not find the action.
    const void* target = static_cast<const base::Object*>(this);
    loop->cancelPerforms(target, key, base::Value());
    loop->performAfterDelay(std::weak_ptr<const void>(weak_from_this()), key, base::Value(), delay, std::move(action));
}

void VMChatWindowController::cancelScheduled(const char* key)
{
    base::RunLoop::main()->cancelPerforms(static_cast<const base::Object*>(this), key, base::Value());
}

void VMChatWindowController::cleanUp()
{
    // Subscriptions go first, so that no notification reaches a controller that is half taken
    // apart.
    m_subscriptions.cancelAll();
    // The size is saved now because the cancel further down also drops a save that is still
    // waiting.
    saveWindowSize();
    if (m_sessionListBackView)
        m_sessionListBackView->setDelegate(nullptr);
    if (m_listScrollView) {
        m_listScrollView->cleanUp();
        m_listScrollView->setDelegate(nullptr);
    }
    if (auto* tooltips = VMTooltipMgr::sharedMgr(); tooltips && tooltips->isTooltipShowing())
        tooltips->closeTooltip();
    if (m_splitView)
        m_splitView->setDelegate(nullptr);
    auto chatWindow = isWindowLoaded() ? window() : nullptr;
    if (chatWindow)
        removeNSScrollViewMirrorViewFromNSWindow(chatWindow);
    // Without a key this drops all delayed calls of the object, the list sort and the size save
    // among them.
    base::RunLoop::main()->cancelPerforms(static_cast<const base::Object*>(this));
    VMChatAlertWindowController::closeAlertWindow();
    m_lastSelectedNode.reset();
    if (auto* popup = VMChatGroupListWindowController::defaultWindowController(); popup && chatWindow)
        popup->removeFromPrarentWindow(chatWindow);
    // The loop goes over the addresses of the members, so reset empties the members themselves and
    // not copies.
    for (auto* row : { &m_floatBottomView, &m_floatGroupView })
        if (*row) {
            (*row)->removeFromSuperview();
            row->reset();
        }
    // Panes are cleaned up from a copy while the real list still stands; that list is cleared only
    // further down.
    for (const auto& pane : std::vector<ViewControllerRef>(m_sessionViewControllers))
        if (pane)
            pane->cleanUp();
    // The timer is stopped before its reference is dropped, so no later tick can call in.
    if (m_timer) {
        m_timer->invalidate();
        m_timer.reset();
    }
    m_lastDate.reset();
    m_searchNodes.reset();
    if (m_searchField)
        m_searchField->setDelegate(nullptr);
    if (m_cleanSearchView)
        m_cleanSearchView->setDelegate(nullptr);
    if (m_createGroupPanel)
        m_createGroupPanel->cleanUp();
    closeSearchListWindow();
    m_userNodes.reset();
    m_sessionViewControllers.clear();
    m_currentSessionID.clear();
    if (m_outlineView) {
        m_outlineView->setDataSource(nullptr);
        m_outlineView->setDelegate(nullptr);
    }
    m_userStatusMenu.reset();
    if (m_noteField)
        m_noteField->cleanup();
    if (m_notifiyView) {
        m_notifiyView->setDelegate(nullptr);
        m_notifiyView->removeFromSuperview();
    }
    if (m_contentViewController)
        m_contentViewController->cleanUp();
    if (chatWindow) {
        // The delegate is removed before close, so closing does not call windowWillClose on this
        // already emptied controller.
        chatWindow->setDelegate(nullptr);
        chatWindow->close();
    }
}
