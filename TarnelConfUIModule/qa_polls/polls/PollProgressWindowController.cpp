/*
 * Drives one window that serves four situations: a host watching a running poll, a host sharing
 * results, a participant answering and a participant viewing shared results. The result type
 * selects the row views, the visible labels and what the single bottom button does.
 * reloadPollingByID() sets the poll and the type together and rebuilds everything, while live vote
 * updates replace only the poll data, the rows and the vote line. Rows are built in advance, and
 * the table callbacks just look them up. A change of the user's role asks the windows manager for
 * the matching type, or closes the window.
 */
#include "qa_polls/polls/PollProgressWindowController.h"

#include <algorithm>
#include <cstdio>

#include "VCommonUI/VMGradientButton.h"
#include "VCommonUI/VMWindowAdditions.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Notification.h"
#include "qa_polls/PollingMgr.h"
#include "qa_polls/PollsWindowMgr.h"
#include "qa_polls/polls/PollNotifications.h"
#include "qa_polls/polls/PollText.h"
#include "qa_polls/polls/PollingObserver.h"
#include "qa_polls/polls/QuestionResultView.h"
#include "qa_polls/polls/VMTableControl.h"
#include "ui/ScrollView.h"
#include "ui/Window.h"
#include "ui/WindowConstants.h"

namespace {

using Type = PollsWindowMgr::ResultType;

// Also unhides the label, since showLinesForType() begins by hiding them all.
void show(const ui::TextFieldRef& label, const std::string& text)
{
    label->setStringValue(text);
    label->setHidden(false);
}

} // namespace

std::shared_ptr<PollProgressWindowController> PollProgressWindowController::create(const std::string& pollId, uint64_t type)
{
    std::shared_ptr<PollProgressWindowController> controller(new PollProgressWindowController(pollId, type));
    // init() takes a weak pointer to the controller, which is possible only once a shared pointer
    // owns it.
    controller->init();
    return controller;
}

PollProgressWindowController::PollProgressWindowController(std::string pollId, uint64_t type)
    : m_pollingID(std::move(pollId))
    , m_resultType(type)
{
}

void PollProgressWindowController::init()
{
    // The window has to exist first, because the resize subscription below is limited to this
    // window.
    buildWindow();
    // The subscriptions are held by the controller itself, so a strong pointer in their handlers
    // would keep it alive for good.
    auto weak = weakSelf<PollProgressWindowController>();
    m_subscriptions.observe(kOnPollingResultUpdated, nullptr, [weak](const base::Notification& note) {
        if (auto self = weak.lock())
            self->onPollResultUpdate(note);
    });
    m_subscriptions.observe(ui::WindowNotification::DidResize, window().get(), [weak](const base::Notification&) {
        if (auto self = weak.lock())
            self->tableViewResized();
    });
    setUpWindow();
    reloadPollingByID(m_pollingID, m_resultType);
}

PollProgressWindowController::~PollProgressWindowController()
{
    // Notifications are stopped before the window is touched, so no handler runs during the
    // teardown.
    m_subscriptions.cancelAll();
    if (isWindowLoaded())
        removeNSScrollViewMirrorViewFromNSWindow(window());
}

// Has to agree with showLinesForType(), which unhides the bar for these types: reloadPollingByID()
// makes room for the bar only when this is true.
bool PollProgressWindowController::showsAlertBar() const { return m_resultType == Type::kHostRunning || m_resultType == Type::kHostSharing; }

// Switches the window to a poll and a type. The order matters: the rows depend on both, and
// showLinesForType() may disable or hide the button that is enabled here first.
void PollProgressWindowController::reloadPollingByID(const std::string& pollId, uint64_t type)
{
    m_pollingData = nullptr;
    m_pollingID = pollId;
    m_resultType = type;
    auto* polls = PollingMgr::sharedInstance();
    m_pollingData = polls ? polls->getPollingByID(pollId) : nullptr;
    // Past this point polls is not null either, since the data could only have come from it.
    if (!m_pollingData)
        return;
    rebuildRows();
    ui::Rect area = m_scrollViewContainer->bounds();
    if (showsAlertBar())
        area.size.height -= m_alertBarHeight;
    m_tableContainer->setFrame(area);
    // Undoes the disabling done by endPoll() after an accepted request, so the button works for
    // the new type.
    m_endPollButton->setEnabled(true);
    if (m_resultType == Type::kHostRunning)
        setTimeText(polls->elaspedTime());
    showLinesForType();
    placeButton();
    m_tableView->reloadData();
    m_tableView->scrollRowToVisible(0);
}

// Needs m_pollingData to be set, which both callers check. The old views are removed first because
// the new ones are stored under the same row numbers.
void PollProgressWindowController::rebuildRows()
{
    m_tableView->removeAllRowViews();
    for (int32_t row = 0; row < m_pollingData->questionCount(); ++row)
        m_tableView->addRowView(getContentView(row), row);
}

void PollProgressWindowController::showLinesForType()
{
    // Everything is hidden first, so each case below names only what it shows and nothing remains
    // from the previous type.
    for (const auto& label : { m_progressLabel, m_sharingLabel, m_timeLabel, m_alertBar, m_alertLabel, m_sharingAlertLabel, m_voteLabel,
                               m_voteAlertLabel })
        label->setHidden(true);
    m_endPollButton->setHidden(false);
    auto* polls = PollingMgr::sharedInstance();
    switch (m_resultType) {
    case Type::kAnswering: {
        const std::string& name = m_pollingData->pollingName;
        show(m_sharingLabel, name.empty() ? VPBundleHelper::localizedString("Quick Poll") : name);
        m_endPollButton->setTitle(VPBundleHelper::localizedString("Submit"));
        // Someone who is not an attendee, while panelists are not allowed to vote, sees a note in
        // place of the Submit button.
        if (polls && !polls->isWebinarAttendee() && !polls->isAllowPanelistVote()) {
            m_voteAlertLabel->setHidden(false);
            m_endPollButton->setHidden(true);
        } else {
            // The question views have just been rebuilt, so answers counted for the earlier ones
            // no longer apply. Submit stays disabled until onAnswered() has counted every
            // question.
            m_answerCheckedSet.clear();
            m_endPollButton->setEnabled(false);
        }
        break;
    }
    case Type::kViewingShared:
        show(m_sharingLabel, VPBundleHelper::localizedString("Host is sharing poll results"));
        m_endPollButton->setTitle(VPBundleHelper::localizedString("Close"));
        break;
    case Type::kHostSharing:
        show(m_sharingLabel, VPBundleHelper::localizedString("Sharing Poll Results"));
        m_alertBar->setHidden(false);
        m_sharingAlertLabel->setHidden(false);
        m_endPollButton->setTitle(VPBundleHelper::localizedString("Stop Sharing"));
        break;
    // Takes kHostRunning and any value not named above.
    default: {
        const std::string& name = m_pollingData->pollingName;
        show(m_progressLabel, pollText("%@ in Progress", { name.empty() ? std::string("Poll") : name }));
        m_timeLabel->setHidden(false);
        m_alertBar->setHidden(false);
        m_alertLabel->setHidden(false);
        m_voteLabel->setHidden(false);
        m_endPollButton->setTitle(VPBundleHelper::localizedString("End Poll"));
        updateVoteLine();
        break;
    }
    }
}

void PollProgressWindowController::updateVoteLine()
{
    auto* polls = PollingMgr::sharedInstance();
    if (!polls || !m_pollingData)
        return;
    const int32_t voted = polls->getVoteUserCountByPollingID(m_pollingData->pollingID);
    // The vote count may exceed the current user count, for instance once voters have left. With 5
    // votes and 3 users the line reads 5 of 5 (100%) and not 166%.
    const int32_t total = std::max(polls->getTotalUserCount(), voted);
    // Whole-number division drops the fraction, so 7 of 9 gives 700 / 9 = 77. A total of 0 is
    // caught first to avoid dividing by zero.
    const int32_t percent = total == 0 ? 0 : voted * 100 / total;
    m_voteLabel->setStringValue(pollText("%d of %d (%d%%) voted", { std::to_string(voted), std::to_string(total), std::to_string(percent) }));
}

void PollProgressWindowController::updateTimeLabel()
{
    if (auto* polls = PollingMgr::sharedInstance())
        setTimeText(polls->elaspedTime());
}

void PollProgressWindowController::setTimeText(int64_t seconds)
{
    // For 3725 seconds, minutes is 62 and hours is 1; the text then takes 62 - 60 = 2 minutes and
    // 3725 - 3720 = 5 seconds, giving 01:02:05. Hours have no upper limit and simply grow wider
    // than two digits.
    const int64_t minutes = seconds / 60;
    const int64_t hours = minutes / 60;
    char text[64];
    std::snprintf(text, sizeof(text), "%02lld:%02lld:%02lld", static_cast<long long>(hours), static_cast<long long>(minutes - 60 * hours),
                  static_cast<long long>(seconds - 60 * minutes));
    m_timeLabel->setStringValue(text);
}

// Does what the bottom button stands for in the current type. For the two host types the button is
// disabled only if the request was accepted, so a refused one can be tried again.
void PollProgressWindowController::endPoll()
{
    auto* polls = PollingMgr::sharedInstance();
    if (!m_pollingData || !polls)
        return;
    const std::string& pollId = m_pollingData->pollingID;
    switch (m_resultType) {
    case Type::kHostRunning:
        if (polls->closePoll(pollId))
            m_endPollButton->setEnabled(false);
        break;
    case Type::kHostSharing:
        if (polls->stopPollSharing(pollId))
            m_endPollButton->setEnabled(false);
        break;
    case Type::kViewingShared:
        close();
        break;
    default:
        // Marked as submitted before the request goes out, and the poll buttons are refreshed to
        // match. The mark is taken back below if the submission is refused.
        polls->setHasSubmitPolling(true);
        PollingObserver::refreshPollButtons();
        if (polls->submitPoll(pollId)) {
            close();
        } else {
            // A refused submission sent nothing: the poll is still to be
            // answered, so its buttons come back.
            polls->setHasSubmitPolling(false);
            PollingObserver::refreshPollButtons();
        }
        break;
    }
}

void PollProgressWindowController::close()
{
    // With the id cleared, a later voteUserCountChanged() passes an empty id, which
    // updatePollResult() ignores.
    m_pollingID.clear();
    if (isWindowLoaded())
        window()->close();
}

// True only with a polls manager present, so callers may use the manager without testing it again.
bool PollProgressWindowController::followsLiveUpdates()
{
    auto* polls = PollingMgr::sharedInstance();
    return polls && polls->pollReady() && isWindowLoaded() && window()->isVisible();
}

void PollProgressWindowController::onPollResultUpdate(const base::Notification& notification)
{
    if (m_resultType != Type::kHostRunning || !followsLiveUpdates())
        return;
    const auto& info = notification.userInfo();
    // A notification without user info yields an empty id, which updatePollResult() ignores.
    updatePollResult(info ? (*info)[kPollIdKey].stringValue() : std::string());
}

void PollProgressWindowController::voteUserCountChanged()
{
    if (m_resultType != Type::kHostRunning || !followsLiveUpdates())
        return;
    updatePollResult(m_pollingID);
}

void PollProgressWindowController::updatePollResult(const std::string& pollId)
{
    auto* polls = PollingMgr::sharedInstance();
    // Updates for another poll are ignored, as this window shows only one.
    if (pollId.empty() || !m_pollingData || pollId != m_pollingData->pollingID || !polls)
        return;
    auto fresh = polls->getPollingByID(pollId);
    // If the poll cannot be fetched, the previous data and rows stay on screen.
    if (!fresh)
        return;
    m_pollingData = fresh;
    rebuildRows();
    if (m_resultType == Type::kHostRunning)
        updateVoteLine();
    // Unlike reloadPollingByID(), this does not scroll to the top, so a host reading further down
    // is not moved by each vote.
    m_tableView->reloadData();
}

// Maps each type to its counterpart for the new role: running and answering swap, as do sharing
// and viewing. Any other combination of type and role closes the window.
void PollProgressWindowController::onHostCoHostChanged()
{
    auto* polls = PollingMgr::sharedInstance();
    auto* windows = PollsWindowMgr::sharedInstance();
    if (!followsLiveUpdates() || !windows)
        return;
    const bool participant = polls->isWebinarPanelist() || polls->isWebinarAttendee();
    const bool runsPolls = polls->isWebinarHost();
    // A copy, because showing another result or closing can change m_pollingID while the id is
    // still in use.
    const std::string pollId = m_pollingID;
    if (m_resultType == Type::kHostRunning && participant)
        windows->showPollResultWindow(pollId, Type::kAnswering);
    else if (m_resultType == Type::kHostSharing && participant)
        windows->showPollResultWindow(pollId, Type::kViewingShared);
    else if (m_resultType == Type::kAnswering && runsPolls)
        windows->showPollResultWindow(pollId, Type::kHostRunning);
    else if (m_resultType == Type::kViewingShared && runsPolls)
        windows->showPollResultWindow(pollId, Type::kHostSharing);
    else
        close();
}

void PollProgressWindowController::onAnswered(bool answered, const std::string& questionId)
{
    if (m_resultType != Type::kAnswering || !m_pollingData)
        return;
    // Keeps question ids, so clearing an answer takes out exactly that question. In a poll of 3
    // questions the button is enabled at 3 ids and disabled again when one is removed.
    if (answered)
        m_answerCheckedSet.insert(questionId);
    else
        m_answerCheckedSet.erase(questionId);
    m_endPollButton->setEnabled(static_cast<int32_t>(m_answerCheckedSet.size()) == m_pollingData->questionCount());
}

ui::ViewRef PollProgressWindowController::getContentView(long row)
{
    if (!m_pollingData)
        return nullptr;
    auto question = m_pollingData->getQuestionByIndex(static_cast<int32_t>(row));
    auto* polls = PollingMgr::sharedInstance();
    const auto index = static_cast<int32_t>(row);
    const double width = m_tableView->bounds().size.width;
    ui::ViewRef view;
    if (m_resultType == Type::kAnswering) {
        auto questionView = QuestionView::create(question, index);
        questionView->enableReply(polls && polls->isWebinarAttendee());
        questionView->setDelegate(self<PollProgressWindowController>());
        view = questionView;
    } else {
        // Without a polls manager the results are built for 0 voters.
        const int32_t voters = polls ? polls->getVoteUserCountByPollingID(m_pollingData->pollingID) : 0;
        view = QuestionResultView::create(question, index, voters, m_resultType == Type::kHostRunning);
    }
    view->setFrame(ui::Rect(0, 0, width, calculateRowHeight(row, width)));
    return view;
}

// Chooses between the two question views by the same test as getContentView(), so the height fits
// the view that was built.
double PollProgressWindowController::calculateRowHeight(long row, double width) const
{
    if (!m_pollingData)
        return 0;
    auto question = m_pollingData->getQuestionByIndex(static_cast<int32_t>(row));
    if (m_resultType == Type::kAnswering)
        return QuestionView::calculateViewHeight(question, width);
    return QuestionResultView::calculateViewHeight(question, width);
}

// Only the heights are asked for again, at the new width; the row views are kept.
void PollProgressWindowController::tableViewResized() { m_tableView->reloadData(); }

long PollProgressWindowController::numberOfRowsInTableView(ui::TableView&) { return m_pollingData ? m_pollingData->questionCount() : 0; }

ui::ViewRef PollProgressWindowController::viewForTableColumn(ui::TableView&, ui::TableColumn*, long row)
{
    // Returns the view stored by rebuildRows(), so a reload without a rebuild shows the same views
    // again.
    return m_tableView->findRowView(row);
}

double PollProgressWindowController::heightOfRow(ui::TableView& table, long row) { return calculateRowHeight(row, table.bounds().size.width); }
