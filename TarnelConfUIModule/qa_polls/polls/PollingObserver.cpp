/*
 * Turns reports from the poll component into changes the user sees. A status change resets the
 * submitted flag, refreshes the poll buttons and switches windows by state and by whether the user
 * is the host. Document and result updates go out as notifications, while a failed request gives
 * an alert plus a notification. Managers are looked up afresh on each report, and steps that need
 * an absent one are skipped.
 */
#include "qa_polls/polls/PollingObserver.h"

#include <array>
#include <string>

#include "base/NotificationCenter.h"
#include "core/MeetingManagers.h"
#include "dialogs/VPAlertManager.h"
#include "qa_polls/PollingMgr.h"
#include "qa_polls/PollsWindowMgr.h"
#include "qa_polls/polls/PollNotifications.h"
#include "qa_polls/polls/PollText.h"
#include "sharing/VMFitMgr.h"
#include "toolbar/VPConfToolbarController.h"
#include "VCommonUI/VPBundleHelper.h"

namespace {

// What a failed request is called in its alert, and the notification it posts.
struct RequestFailure {
    const char* text;
    const char* notification;
};

// The request code is the index into this table, so the order of the entries must match the codes:
// 1 is launch, 3 is submit.
constexpr std::array<RequestFailure, 6> kRequestFailures { {
    { "Failed to fetch poll", kOnPollFetchFailed },
    { "Failed to launch poll", kOnPollLaunchFailed },
    { "Failed to end poll", kOnPollEndFailed },
    { "Failed to submit poll", kOnPollSubmitFailed },
    { "Failed to share poll result", kOnPollShareFailed },
    { "Failed to stop sharing", kOnPollStopShareFailed },
} };

// Must stay the position of the submit entry in kRequestFailures.
constexpr int32_t kSubmitRequest = 3;
constexpr int32_t kClosedBeforeSubmit = 1;
constexpr const char* kClosedBeforeSubmitText = "The poll was closed before you submitted your answer";

void showAlert(const std::string& text)
{
    if (auto alerts = managers::alertManager())
        alerts->showNormalAlertWithString(text);
}

// "Failed to launch poll. Error:5"
std::string failureText(const char* request, int32_t result)
{
    return pollText("%@. Error:%d", { VPBundleHelper::localizedString(request), std::to_string(result) });
}

// Opens the running poll: the host swaps the launch window for the progress window, others get the
// questions to answer.
void showRunningPoll(const std::string& pollId, PollingMgr& polls, PollsWindowMgr* windows)
{
    if (auto poll = polls.getPollingByID(pollId)) {
        // The count is set before the timer starts, so it goes on from the poll's own elapsed
        // time: 65000 becomes 65.
        polls.setElaspedTime(poll->elaspedTime / 1000);
        polls.startTimer(1.0);
    }
    if (!windows)
        return;
    if (polls.isWebinarHost()) {
        windows->closePollLaunchWindow();
        windows->showPollResultWindow(pollId, PollsWindowMgr::kHostRunning);
    } else {
        windows->showPollResultWindow(pollId, PollsWindowMgr::kAnswering);
    }
}

void showSharedResults(const std::string& pollId, PollingMgr& polls, PollsWindowMgr* windows)
{
    if (!windows)
        return;
    if (polls.isWebinarHost()) {
        windows->closePollLaunchWindow();
        windows->showPollResultWindow(pollId, PollsWindowMgr::kHostSharing);
    } else {
        windows->showPollResultWindow(pollId, PollsWindowMgr::kViewingShared);
    }
}

} // namespace

PollingObserver* PollingObserver::sharedObserver()
{
    // Stateless, and the business layer may call it until the process ends.
    static PollingObserver observer;
    return &observer;
}

void PollingObserver::refreshPollButtons()
{
    if (auto toolbar = managers::toolbarController())
        toolbar->updatePollButton(true);
    if (auto fit = managers::getFitMgr())
        fit->updatePollButton(true);
}

void PollingObserver::OnPollingDocReceived()
{
    // The manager takes in the new data before the notification goes out, so listeners that read
    // it then see the new document.
    if (auto* polls = PollingMgr::sharedInstance())
        polls->onPollingDataReceived();
    base::NotificationCenter::defaultCenter()->post(kOnPollingDocReceived);
    refreshPollButtons();
}

void PollingObserver::OnPollingStatusChanged(int32_t state, const QorString& pollId)
{
    auto* polls = PollingMgr::sharedInstance();
    // A change that comes before polls are ready is dropped whole, so not even the submitted flag
    // or the buttons are touched.
    if (!polls || !polls->pollReady() || pollId.IsEmpty())
        return;
    polls->setHasSubmitPolling(false);
    refreshPollButtons();
    auto* windows = PollsWindowMgr::sharedInstance();
    const std::string& id = pollId.str();
    switch (state) {
    case PollingData::kRunning:
        showRunningPoll(id, *polls, windows);
        break;
    case PollingData::kEnded:
        polls->stopTimer();
        // The result window closes for host and others alike; the host then returns to the launch
        // window with the same poll.
        if (windows)
            windows->closePollResultWindow();
        if (windows && polls->isWebinarHost())
            windows->showPollLaunchWindow(id);
        break;
    case PollingData::kResultsShared:
        showSharedResults(id, *polls, windows);
        break;
    default:
        break;
    }
}

void PollingObserver::OnPollingResultUpdated(const QorString& pollId)
{
    auto* polls = PollingMgr::sharedInstance();
    if (!polls || !polls->pollReady())
        return;
    base::NotificationCenter::defaultCenter()->post(kOnPollingResultUpdated, {}, base::Dictionary { { kPollIdKey, pollId.str() } });
}

// Success closes the window for a submit and posts nothing. A failure shows its alert first, then
// posts the notification from the table with the poll id and the result code.
void PollingObserver::OnPollingRequestResult(int32_t request, const QorString& pollId, int32_t result)
{
    if (pollId.IsEmpty())
        return;
    const base::Dictionary userInfo { { kPollIdKey, pollId.str() }, { kPollRetKey, result } };
    // Guards the table lookup below: with six entries, codes 0 to 5 pass.
    if (request < 0 || static_cast<size_t>(request) >= kRequestFailures.size())
        return;
    if (result == 0) {
        auto* windows = PollsWindowMgr::sharedInstance();
        if (request == kSubmitRequest && windows)
            windows->closePollResultWindow();
        return;
    }
    const RequestFailure& failure = kRequestFailures[static_cast<size_t>(request)];
    if (request == kSubmitRequest && result == kClosedBeforeSubmit) {
        const std::string closed = VPBundleHelper::localizedString(kClosedBeforeSubmitText);
        // An empty translation suppresses the alert, but the notification is still posted.
        if (!closed.empty())
            showAlert(closed);
    } else {
        showAlert(failureText(failure.text, result));
    }
    base::NotificationCenter::defaultCenter()->post(failure.notification, {}, userInfo);
}
