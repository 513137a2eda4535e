/*
 * Runs the host's window for launching polls: one tab per poll, and a row of buttons that follows
 * the selected poll's state. reloadPollingData fills the tabs from the polling manager, and each
 * selection goes through setPollButtonTitle to updateUI, which titles, enables and places the
 * buttons. A click starts, shares or restarts the selected poll, after a wait for the matching
 * failure notice is set up. The buttons are then disabled, and a failure notice can enable the
 * launch button again. The window must be built before any of this, since the methods use its
 * parts directly.
 */
#include "qa_polls/LaunchPollWindowController.h"

#include <algorithm>
#include <cmath>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMGradientButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Notification.h"
#include "base/NotificationCenter.h"
#include "core/VPConfHelper.h"
#include "qa_polls/PollingMgr.h"
#include "qa_polls/PollsWindowMgr.h"
#include "qa_polls/launch/PollsInWebinar.h"
#include "qa_polls/launch/AddQuestionView.h"
#include "qa_polls/launch/PollingView.h"
#include "qa_polls/launch/VMPollingRelaunchAlertPanel.h"
#include "qa_polls/polls/PollNotifications.h"
#include "ui/Window.h"
#include "ui/Workspace.h"
#include "ui/OutsideAddress.h"

namespace {

// The launch button's distance from the right edge in a webinar.
constexpr double kWebinarRightMargin = 13;
// The two buttons of an ended poll keep this distance from the centre.
constexpr double kCentreGap = 10;
constexpr double kLaunchMinButtonWidth = 100;
constexpr const char* kOpenBrowserNotification = "Noti_Open_Browser";

bool isOriginalHost()
{
    auto* conf = VPConfHelper::sharedConfHelper();
    return conf && conf->isSelfOriginalHost();
}

// Fits the width to the title but keeps the old height and vertical position, so the row stays
// level. A title that needs 80 points still gets 100, one that needs 130 gets 130. The x position
// is left for placeAt, which callers use afterwards because it depends on the new width.
void titleButton(ui::Button& button, const std::string& title)
{
    const ui::Rect before = button.frame();
    button.setTitle(title);
    button.sizeToFit();
    ui::Rect frame = button.frame();
    frame.size.width = std::max(kLaunchMinButtonWidth, frame.size.width);
    frame.origin.y = before.origin.y;
    frame.size.height = before.size.height;
    button.setFrame(frame);
}

} // namespace

std::shared_ptr<LaunchPollWindowController> LaunchPollWindowController::create()
{
    std::shared_ptr<LaunchPollWindowController> controller(new LaunchPollWindowController());
    // init needs the owning shared_ptr to exist, because it hands out weak references to the
    // controller.
    controller->init();
    return controller;
}

void LaunchPollWindowController::init()
{
    buildWindow();
    auto weak = weakSelf<LaunchPollWindowController>();
    // The observer holds a weak reference, so the subscription does not keep the controller alive.
    m_subscriptions.observe(kOnPollingDocReceived, nullptr, [weak](const base::Notification&) {
        if (auto self = weak.lock())
            self->onPollingDocReceived();
    });
    setUpWindow();
    titleButton(*m_launchPollButton, VPBundleHelper::localizedString("Launch Poll"));
    reloadPollingData();
}

// Subscriptions go first, so no notice arrives during the teardown. Clearing the actions keeps a
// button that is still held elsewhere from calling a controller that is gone.
LaunchPollWindowController::~LaunchPollWindowController()
{
    m_subscriptions.cancelAll();
    m_failureWaits.clear();
    if (m_tabControl)
        m_tabControl->cleanUp();
    if (m_launchPollButton)
        m_launchPollButton->setAction(nullptr);
    if (m_allowPanelistsVoteButton)
        m_allowPanelistsVoteButton->setAction(nullptr);
}

// Rebuilds the tabs in the manager's order. A tab the control can still find by its poll's id is
// used again and its view updated; otherwise a new one is made at the size of the content area.
void LaunchPollWindowController::reloadPollingData()
{
    auto* polls = PollingMgr::sharedInstance();
    m_tabControl->reset();
    m_tabControl->setDelegate(self<LaunchPollWindowController>());
    const ui::Rect page = m_tabControl->getContentView() ? m_tabControl->getContentView()->bounds() : m_tabControl->bounds();
    const int32_t count = polls ? polls->getPollingCount() : 0;
    bool anyPoll = false;
    for (int32_t i = 0; i < count; ++i) {
        auto poll = polls->getPollingByIndex(i);
        // A poll that can't be read is skipped and does not count, so a list of nothing but such
        // polls is treated as having no poll.
        if (!poll)
            continue;
        anyPoll = true;
        auto tab = m_tabControl->getTabViewItemById(poll->pollingID);
        if (tab) {
            if (auto view = std::dynamic_pointer_cast<PollingView>(tab->view()))
                view->update();
        } else {
            tab = VMTabViewItem::create(poll->pollingID, poll->pollingName, PollingView::create(poll->pollingID, page));
            tab->setIndex(static_cast<uint32_t>(polls->getPollingIndexByID(poll->pollingID)));
        }
        m_tabControl->addTabViewItem(tab);
    }
    if (!anyPoll && isOriginalHost()) {
        // This tab has an empty identifier, which setPollButtonTitle and selectedPoll both take to
        // mean no poll. The launch button therefore stays disabled while it is selected.
        auto tab = VMTabViewItem::create({}, {}, AddQuestionView::create(page));
        tab->setIndex(1);
        m_tabControl->addTabViewItem(tab);
    }
    m_statusInfo->setStringValue("");
    // updateUI sets this state again unless the selected poll has ended. For an ended poll it
    // leaves the launch button's enabled state alone, so the value set here is the one that holds.
    m_launchPollButton->setEnabled(anyPoll);
    // Without a tab the row still shows the no-poll state, not the state of
    // an earlier reload.
    auto selected = m_tabControl->selectedViewItem();
    setPollButtonTitle(selected ? selected->identify() : std::string());
}

void LaunchPollWindowController::activePolling(const std::string& pollId)
{
    if (pollId.empty())
        return;
    m_tabControl->selectTabViewItemById(pollId);
    setPollButtonTitle(pollId);
}

void LaunchPollWindowController::didSelectTabViewItem(const VMTabViewItemRef& page)
{
    if (page)
        setPollButtonTitle(page->identify());
}

// An empty or unknown id, or a missing manager, leads to updateUI with null, which is the no-poll
// state.
void LaunchPollWindowController::setPollButtonTitle(const std::string& pollId)
{
    auto* polls = PollingMgr::sharedInstance();
    updateUI(polls && !pollId.empty() ? polls->getPollingByID(pollId) : nullptr);
}

// Reads the poll afresh from the manager on each call, so callers act on its present state and not
// on the one it had when its tab was made.
PollingDataRef LaunchPollWindowController::selectedPoll() const
{
    auto* polls = PollingMgr::sharedInstance();
    auto selected = m_tabControl->selectedViewItem();
    if (!polls || !selected || selected->identify().empty())
        return nullptr;
    return polls->getPollingByID(selected->identify());
}

void LaunchPollWindowController::placeAt(ui::View& view, double x)
{
    ui::Rect frame = view.frame();
    frame.origin.x = std::ceil(x);
    view.setFrame(frame);
}

void LaunchPollWindowController::updateUI(const PollingDataRef& poll)
{
    const double width = m_window->contentView()->bounds().size.width;
    auto& launch = *m_launchPollButton;
    auto& again = *m_relaunchPollButton;
    // An ended poll shows two buttons beside the centre, each 10 points away from it. In a 480
    // wide window with a 100 wide launch button, that one starts at 130 and ends at 230, and the
    // relaunch button starts at 250. Each is titled before it is placed, since the title sets the
    // width.
    if (poll && poll->pollingState == PollingData::kEnded) {
        m_allowPanelistsVoteButton->setEnabled(false);
        m_allowPanelistsVoteButton->setHidden(true);
        titleButton(launch, VPBundleHelper::localizedString("Share Results"));
        placeAt(launch, width / 2 - kCentreGap - launch.frame().size.width);
        auto* polls = PollingMgr::sharedInstance();
        const int32_t position = polls ? polls->getPollingIndexByID(poll->pollingID) : 0;
        titleButton(again, VPBundleHelper::localizedString("Re-launch Poll") + " " + std::to_string(static_cast<uint32_t>(position)));
        again.setEnabled(true);
        again.setHidden(false);
        placeAt(again, width / 2 + kCentreGap);
        return;
    }
    // From here on the poll has not ended or there is none, so relaunching is hidden and disabled.
    // The title must be set back, because the button may still read Share Results from a poll
    // selected before.
    again.setEnabled(false);
    again.setHidden(true);
    titleButton(launch, VPBundleHelper::localizedString("Launch Poll"));
    launch.setEnabled(poll != nullptr);
    placeLaunchButtonForRole(poll != nullptr);
}

// In a webinar the panelist check box shows left of the launch button, which
// moves to the right; otherwise the launch button is centred.
void LaunchPollWindowController::placeLaunchButtonForRole(bool enableCheckBox)
{
    const double width = m_window->contentView()->bounds().size.width;
    auto& launch = *m_launchPollButton;
    auto& box = *m_allowPanelistsVoteButton;
    auto* polls = PollingMgr::sharedInstance();
    if (pollsRunInWebinar()) {
        // Without a poll the check box stays visible but can't be changed. Its state comes from
        // the manager each time, which is also where didClickAllowPanelistVote saves it.
        box.setEnabled(enableCheckBox);
        box.setHidden(false);
        box.setState(polls && polls->isAllowPanelistVote() ? ui::ControlState::On : ui::ControlState::Off);
        // With a width of 480 and a 100 wide button, x is 367 here; in the centred case below it
        // is 190.
        placeAt(launch, width - kWebinarRightMargin - launch.frame().size.width);
    } else {
        box.setEnabled(false);
        box.setHidden(true);
        placeAt(launch, (width - launch.frame().size.width) / 2);
    }
}

void LaunchPollWindowController::didClickAllowPanelistVote()
{
    if (auto* polls = PollingMgr::sharedInstance())
        polls->saveAllowPanelistVoteState(m_allowPanelistsVoteButton->state() == ui::ControlState::On);
}

// Keeps a second click from sending the request again while the first is under way.
void LaunchPollWindowController::disableButtons()
{
    m_launchPollButton->setEnabled(false);
    m_relaunchPollButton->setEnabled(false);
}

void LaunchPollWindowController::launchPoll()
{
    auto poll = selectedPoll();
    auto* polls = PollingMgr::sharedInstance();
    if (!poll || !polls)
        return;
    // The same button launches or shares, matching the title updateUI gave it. The poll's state is
    // read at the click. The wait is set up before the request, so a failure reported at once is
    // not missed.
    if (poll->pollingState != PollingData::kEnded) {
        awaitFailure(kOnPollLaunchFailed);
        polls->startPoll(poll->pollingID);
    } else {
        awaitFailure(kOnPollShareFailed);
        polls->sharePollResult(poll->pollingID);
    }
    disableButtons();
}

// Only asks for confirmation. The poll is restarted in relaunchPollSheetDidEndWithResult, and
// m_relaunchSheet holds the panel until then.
void LaunchPollWindowController::relaunchPoll()
{
    auto selected = m_tabControl->selectedViewItem();
    if (!selected)
        return;
    auto panel = VMPollingRelaunchAlertPanel::create();
    panel->setPollIndex(selected->index());
    m_relaunchSheet = panel;
    panel->openSheet(m_window);
}

void LaunchPollWindowController::relaunchPollSheetDidEndWithResult(bool goOn)
{
    // The panel is released whatever the answer was. The poll is looked up again, because it may
    // have gone while the sheet was open.
    m_relaunchSheet = nullptr;
    auto poll = selectedPoll();
    auto* polls = PollingMgr::sharedInstance();
    if (!goOn || !poll || !polls)
        return;
    awaitFailure(kOnPollLaunchFailed);
    polls->reStartPoll(poll->pollingID);
    disableButtons();
}

// The observer keeps the pointer and not a copy of the text, so `name` must outlive the wait. The
// callers here pass the notification constants.
void LaunchPollWindowController::awaitFailure(const char* name)
{
    // A wait for the same notice replaces the one before, so that a failure
    // is handled once however many requests went before it.
    auto& wait = m_failureWaits[name];
    wait = std::make_unique<base::Subscriptions>();
    auto weak = weakSelf<LaunchPollWindowController>();
    wait->observe(name, nullptr, [weak, name](const base::Notification& note) {
        if (auto self = weak.lock())
            self->onRequestFailed(name, note);
    });
}

bool LaunchPollWindowController::awaitsFailure(const std::string& name) const
{
    auto found = m_failureWaits.find(name);
    // An entry stays in the map after its subscriptions are cancelled, so finding the name is not
    // enough: the wait must also still hold a subscription.
    return found != m_failureWaits.end() && found->second && !found->second->empty();
}

void LaunchPollWindowController::onPollLaunchFailed(const base::Notification& notification)
{
    onRequestFailed(kOnPollLaunchFailed, notification);
}

void LaunchPollWindowController::onPollShareFailed(const base::Notification& notification)
{
    onRequestFailed(kOnPollShareFailed, notification);
}

void LaunchPollWindowController::onRequestFailed(const char* name, const base::Notification& notification)
{
    // A notice while the window is hidden leaves the wait for the next one.
    if (!isVisible())
        return;
    // Ends the wait, so a later notice of this name is ignored until the next request sets up a
    // new one.
    if (auto found = m_failureWaits.find(name); found != m_failureWaits.end() && found->second)
        found->second->cancelAll();
    const auto& info = notification.userInfo();
    // The launch button is enabled again only for a non-zero result code. A notice without user
    // info, or with code 0, leaves it as it is.
    if (info && (*info)[kPollRetKey].intValue() != 0)
        m_launchPollButton->setEnabled(true);
}

bool LaunchPollWindowController::isVisible() { return m_window && m_window->isVisible(); }

void LaunchPollWindowController::onPollingDocReceived()
{
    if (!isVisible())
        return;
    // Closes this window and leaves it to the manager to show the poll window again. A hidden
    // window ignores the notice, so it does not reappear on its own.
    m_window->close();
    if (auto* windows = PollsWindowMgr::sharedInstance())
        windows->showPollWindow();
}

void LaunchPollWindowController::onHostCoHostChanged()
{
    auto* polls = PollingMgr::sharedInstance();
    // A change of role is ignored until the polling manager is ready, so the window is not closed
    // on a role answer given too early.
    if (!polls || !polls->pollReady() || !m_window)
        return;
    if (!polls->isWebinarHost())
        m_window->close();
}

void LaunchPollWindowController::didClickTabAddButton()
{
    auto* polls = PollingMgr::sharedInstance();
    if (!polls)
        return;
    // Without an edit address no notice is posted and nothing is opened, but editPollForMeeting is
    // still called.
    if (auto url = polls->getPollingEditUrl()) {
        base::NotificationCenter::defaultCenter()->post(kOpenBrowserNotification);
        // The edit page comes from the business layer: only web pages are opened.
        if (ui::isOpenableOutsideAddress(*url, ui::OutsideAddressKinds::WebPages))
            ui::Workspace::sharedWorkspace()->openURL(*url);
    }
    polls->editPollForMeeting();
}
