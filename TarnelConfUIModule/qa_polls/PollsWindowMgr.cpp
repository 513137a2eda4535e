/*
 * Chooses and places the poll windows from two facts read afresh when the poll button is used:
 * whether the local user runs the polls, and which poll is unfinished. Each window's controller is
 * made on its first show and then reused, so closing a window leaves its controller in place and a
 * later show reloads it or brings it back. Role, user-count and timer events are passed on to
 * whichever controllers exist.
 */
#include "qa_polls/PollsWindowMgr.h"

#include <algorithm>

#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "qa_polls/LaunchPollWindowController.h"
#include "qa_polls/PollingMgr.h"
#include "qa_polls/polls/PollProgressWindowController.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace {

// The launch window sits this far below the centre of the screen.
constexpr double kLaunchWindowDrop = 30;

bool isLoaded(const std::shared_ptr<LaunchPollWindowController>& controller) { return controller && controller->isWindowLoaded(); }
bool isLoaded(const std::shared_ptr<PollProgressWindowController>& controller) { return controller && controller->isWindowLoaded(); }

// One axis of correctFrameForWindow: the length limited to the visible
// length, the start moved in past the visible start, then the end moved in
// past the visible end.
void fitAxis(double& origin, double& length, double visibleOrigin, double visibleLength)
{
    // Limiting the length first keeps the last step from pushing the start out again. For a
    // visible range of 0 to 1000, start 900 and length 300 would end at 1200, so the start becomes
    // 700; a length of 1200 is cut to 1000 and the start ends up at 0.
    length = std::min(length, visibleLength);
    if (origin < visibleOrigin)
        origin = visibleOrigin;
    if (origin + length > visibleOrigin + visibleLength)
        origin = visibleOrigin + visibleLength - length;
}

} // namespace

base::Singleton<PollsWindowMgr>& PollsWindowMgr::sharedSlot()
{
    static base::Singleton<PollsWindowMgr> shared([] { return std::shared_ptr<PollsWindowMgr>(new PollsWindowMgr()); });
    return shared;
}

bool PollsWindowMgr::isInSilentMode()
{
    auto* conf = VPConfHelper::sharedConfHelper();
    return conf && conf->isInSilentMode();
}

void PollsWindowMgr::showPollWindow()
{
    auto* polls = PollingMgr::sharedInstance();
    if (!polls)
        return;
    const bool runsPolls = polls->isWebinarHost();
    auto unfinished = getUnfinishedPoll();
    // An unfinished poll is either running or showing its results, so the last branch here and the
    // conditional at the end of the method need no third case.
    if (runsPolls) {
        if (!unfinished)
            showPollLaunchWindow({});
        else if (unfinished->pollingState == PollingData::kResultsShared)
            showPollResultWindow(unfinished->pollingID, kHostSharing);
        else
            showPollResultWindow(unfinished->pollingID, kHostRunning);
        return;
    }
    if (!unfinished)
        return;
    // A window that last showed another poll (of an earlier meeting, or one
    // whose show was dropped in silent mode) would submit that poll's id:
    // it is reloaded with this one instead.
    auto shown = m_pollProgressWin ? m_pollProgressWin->pollingData() : nullptr;
    if (shown && shown->pollingID == unfinished->pollingID) {
        showPollResultWindow();
        return;
    }
    showPollResultWindow(unfinished->pollingID, unfinished->pollingState == PollingData::kRunning ? kAnswering : kViewingShared);
}

void PollsWindowMgr::showPollLaunchWindow(const std::string& pollId)
{
    if (isInSilentMode())
        return;
    // Reload or creation comes before activePolling, because the tab to select has to be built
    // first.
    if (m_pollLaunchWin)
        m_pollLaunchWin->reloadPollingData();
    else
        m_pollLaunchWin = LaunchPollWindowController::create();
    if (!m_pollLaunchWin)
        return;
    if (!pollId.empty())
        m_pollLaunchWin->activePolling(pollId);
    auto window = m_pollLaunchWin->window();
    if (!window)
        return;
    // Each show centres the window anew, so a place the user moved it to is not kept. With the
    // centred origin at y 400 the window lands at 370.
    window->center();
    ui::Rect frame = window->frame();
    frame.origin.y -= kLaunchWindowDrop;
    window->setFrame(frame, true);
    window->orderFrontRegardless();
}

void PollsWindowMgr::showPollResultWindow(const std::string& pollId, uint64_t type)
{
    if (isInSilentMode())
        return;
    if (!m_pollProgressWin)
        m_pollProgressWin = PollProgressWindowController::create(pollId, type);
    else
        m_pollProgressWin->reloadPollingByID(pollId, type);
    auto window = m_pollProgressWin->window();
    window->center();
    window->orderFrontRegardless();
}

void PollsWindowMgr::showPollResultWindow()
{
    if (isInSilentMode() || !m_pollProgressWin)
        return;
    auto window = m_pollProgressWin->window();
    // Not centred again, so the window stays where the user put it as far as that still lies
    // within the visible screen.
    window->setFrame(correctFrameForWindow(window), true);
    // A window already on screen is only moved, not raised.
    if (!window->isVisible()) {
        window->orderFrontRegardless();
        window->display();
    }
}

void PollsWindowMgr::closePollLaunchWindow()
{
    if (!isLoaded(m_pollLaunchWin))
        return;
    if (auto window = m_pollLaunchWin->window())
        window->close();
}

void PollsWindowMgr::closePollResultWindow()
{
    if (isLoaded(m_pollProgressWin))
        m_pollProgressWin->close();
}

void PollsWindowMgr::closeAllPollWindow()
{
    closePollLaunchWindow();
    closePollResultWindow();
}

void PollsWindowMgr::updateTimeLabel()
{
    if (isLoaded(m_pollProgressWin))
        m_pollProgressWin->updateTimeLabel();
}

// Takes a full snapshot of one poll after another until one matches: for polls in states 2, 3 and
// 1 it returns the second and never builds the third.
PollingDataRef PollsWindowMgr::getUnfinishedPoll() const
{
    auto* polls = PollingMgr::sharedInstance();
    if (!polls)
        return nullptr;
    const int32_t count = polls->getPollingCount();
    for (int32_t index = 0; index < count; ++index) {
        auto poll = polls->getPollingByIndex(index);
        if (poll && (poll->pollingState == PollingData::kRunning || poll->pollingState == PollingData::kResultsShared))
            return poll;
    }
    return nullptr;
}

void PollsWindowMgr::voteUserCountChanged()
{
    if (m_pollProgressWin)
        m_pollProgressWin->voteUserCountChanged();
}

// The id is not compared, because the local user is affected by losing the role to somebody else
// as well as by gaining it.
void PollsWindowMgr::onHostChanged(uint32_t /*userId*/)
{
    if (m_pollLaunchWin)
        m_pollLaunchWin->onHostCoHostChanged();
    if (m_pollProgressWin)
        m_pollProgressWin->onHostCoHostChanged();
    voteUserCountChanged();
}

// Another user's change does not alter what the local user may do, so only the vote count is
// refreshed for it; the windows check their role again when the change concerns the local user.
void PollsWindowMgr::onCoHostChanged(uint32_t userId)
{
    auto* users = VMUserHelper::sharedHelper();
    if (!users || !users->isMySelfForUserId(userId)) {
        voteUserCountChanged();
        return;
    }
    if (m_pollLaunchWin)
        m_pollLaunchWin->onHostCoHostChanged();
    if (m_pollProgressWin)
        m_pollProgressWin->onHostCoHostChanged();
}

ui::Rect PollsWindowMgr::correctFrameForWindow(const ui::WindowRef& window)
{
    // A window that is on no screen, or no window at all, is measured against the main screen.
    ui::ScreenRef screen = window ? window->screen() : nullptr;
    if (!screen)
        screen = ui::Screen::mainScreen();
    const ui::Rect visible = screen ? screen->visibleFrame() : ui::Rect();
    ui::Rect frame = window ? window->frame() : ui::Rect();
    if (ui::rectContainsRect(visible, frame))
        return frame;
    fitAxis(frame.origin.x, frame.size.width, visible.origin.x, visible.size.width);
    fitAxis(frame.origin.y, frame.size.height, visible.origin.y, visible.size.height);
    return frame;
}
