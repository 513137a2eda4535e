/*
 * Turns the poll windows' calls into requests on the business layer's poll and conference
 * interfaces, and copies its poll documents into snapshots for them. The interfaces are asked for
 * again in each call and never stored, so each use has its own null test. Once startTimer has been
 * called, onTimer counts the ticks and passes them to the poll windows manager. The two managers
 * call each other: hasPollCapability asks that manager for the unfinished poll, which it finds by
 * taking snapshots here.
 */
#include "qa_polls/PollingMgr.h"

#include <string_view>

#include "TNConfUI/CTNConfUI.h"
#include "base/Timer.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorPollAPI.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "qa_polls/PollsWindowMgr.h"
#include "qa_polls/polls/PollingObserver.h"

namespace {

using QorString = Qor::CStringT<char>;

constexpr int32_t kEditPollCommand = 70;
constexpr int32_t kAllowPanelistVoteCommand = 108;
constexpr int32_t kDisallowPanelistVoteCommand = 109;

QorString utf8(const std::string& text) { return QorString(std::string_view(text)); }

PollingAnswerRef snapshotOf(IVelaPollingAnswer& item)
{
    auto answer = std::make_shared<PollingAnswer>();
    answer->answerID = item.GetAnswerID().str();
    answer->answerContent = item.GetAnswerContent().str();
    answer->selectedCount = item.GetSelectedCount();
    answer->checked = item.IsChecked() ? 1 : 0;
    return answer;
}

// The poll's id is handed down because answers are later written by poll, question and answer id
// together. A null answer item is skipped, so a place in the snapshot can differ from the business
// layer's index: with items 0, 1 and 2 and a null at 1, item 2 becomes answer 1.
PollingQuestionRef snapshotOf(IVelaPollingQuestion& item, const std::string& pollId)
{
    auto question = std::make_shared<PollingQuestion>();
    question->pollingID = pollId;
    question->questionType = item.GetQuestionType();
    question->questionID = item.GetQuestionID().str();
    question->questionContent = item.GetQuestionContent().str();
    const int32_t count = item.GetAnswerCount();
    for (int32_t index = 0; index < count; ++index)
        if (auto* answer = item.GetAnswerByIndex(index))
            question->addAnswer(snapshotOf(*answer));
    return question;
}

} // namespace

base::Singleton<PollingMgr>& PollingMgr::sharedSlot()
{
    static base::Singleton<PollingMgr> shared([] {
        auto manager = std::shared_ptr<PollingMgr>(new PollingMgr());
        manager->init();
        return manager;
    });
    return shared;
}

PollingMgr::~PollingMgr()
{
    // Comes before the early return below, so the timer is stopped at process exit too.
    if (m_pollTimer)
        m_pollTimer->invalidate();
    // The shared manager outlives the module when it goes at process exit:
    // by then the module has ended, its sink is gone and with it the poll
    // interface the observer was registered with, so there is nothing to undo.
    if (!g_pConfUI)
        return;
    if (auto* api = VMConfHelper::getPollApi())
        api->SetPollUI(nullptr);
}

// One guard for the six requests that take a poll id: each passes its member function as a
// pointer, which is called with the converted id. The poll's state is not looked at, so whether a
// request fits that state is left to the business layer.
template <class Request>
bool PollingMgr::send(const std::string& pollId, Request request)
{
    auto* api = VMConfHelper::getPollApi();
    if (pollId.empty() || !api)
        return false;
    return (api->*request)(utf8(pollId));
}

bool PollingMgr::startPoll(const std::string& pollId) { return send(pollId, &IQorPollAPI::StartPoll); }
bool PollingMgr::reStartPoll(const std::string& pollId) { return send(pollId, &IQorPollAPI::RestartPoll); }
bool PollingMgr::closePoll(const std::string& pollId) { return send(pollId, &IQorPollAPI::ClosePoll); }
bool PollingMgr::sharePollResult(const std::string& pollId) { return send(pollId, &IQorPollAPI::SharePollResult); }
bool PollingMgr::stopPollSharing(const std::string& pollId) { return send(pollId, &IQorPollAPI::StopPollSharing); }
bool PollingMgr::submitPoll(const std::string& pollId) { return send(pollId, &IQorPollAPI::SubmitPoll); }

bool PollingMgr::fetchPoll()
{
    auto* api = VMConfHelper::getPollApi();
    return api && api->FetchPoll();
}

// Looks the answer up afresh from poll to question to answer, each step passing null on. Only this
// one answer is written: the other choices of a single choice question are not cleared here, and
// snapshots taken earlier keep their old checked value.
void PollingMgr::saveAnswerResult(const std::string& pollId, const std::string& questionId, const std::string& answerId, bool result)
{
    auto* api = VMConfHelper::getPollApi();
    if (pollId.empty() || questionId.empty() || answerId.empty() || !api)
        return;
    auto* doc = api->GetPollingByID(utf8(pollId));
    auto* question = doc ? doc->GetQuestionByID(utf8(questionId)) : nullptr;
    auto* answer = question ? question->GetAnswerByID(utf8(answerId)) : nullptr;
    if (answer)
        answer->SetChecked(result);
}

int32_t PollingMgr::getPollingCount() const
{
    auto* api = VMConfHelper::getPollApi();
    return api ? api->GetPollingCount() : 0;
}

PollingDataRef PollingMgr::getPollingByIndex(int32_t index) const
{
    auto* api = VMConfHelper::getPollApi();
    return api ? getPollingData(api->GetPollingByIndex(index)) : nullptr;
}

PollingDataRef PollingMgr::getPollingByID(const std::string& pollId) const
{
    auto* api = VMConfHelper::getPollApi();
    if (pollId.empty() || !api)
        return nullptr;
    return getPollingData(api->GetPollingByID(utf8(pollId)));
}

int32_t PollingMgr::getPollingIndexByID(const std::string& pollId) const
{
    auto* api = VMConfHelper::getPollApi();
    if (pollId.empty() || !api)
        return 0;
    // The business layer counts from 0 and callers from 1: its index 2 is answered as 3.
    int32_t index = 0;
    api->GetPollingIndexByID(utf8(pollId), index);
    return index + 1;
}

std::optional<std::string> PollingMgr::getPollingEditUrl() const
{
    auto* api = VMConfHelper::getPollApi();
    if (!api)
        return std::nullopt;
    QorString url;
    if (!api->GetPollingEditUrl(url))
        return std::string();
    return url.str();
}

// In a webinar the view-only users count, and the panelists only when they may vote; elsewhere the
// panelist count is used alone. With 5 panelists and 40 view-only users that makes 45 or 40 in a
// webinar and 5 in a meeting. The 64-bit sum keeps two large 32-bit counts from overflowing, and a
// negative total becomes 0.
int32_t PollingMgr::getTotalUserCount() const
{
    auto* users = VMUserHelper::sharedHelper();
    auto* conf = VPConfHelper::sharedConfHelper();
    const int64_t voting = users ? users->getEnableVotePanelistCount() : 0;
    const int64_t viewOnly = conf ? conf->getViewOnlyUserCount() : 0;
    int64_t total = voting;
    if (conf && conf->isWebinar())
        total = viewOnly + (isAllowPanelistVote() ? voting : 0);
    return total < 0 ? 0 : static_cast<int32_t>(total);
}

int32_t PollingMgr::getVoteUserCountByPollingID(const std::string& pollId) const
{
    auto* api = VMConfHelper::getPollApi();
    auto* doc = pollId.empty() || !api ? nullptr : api->GetPollingByID(utf8(pollId));
    return doc ? doc->GetVoteCount() : 0;
}

bool PollingMgr::isWebinarHost() const
{
    auto* api = VMConfHelper::getPollApi();
    return api && api->IsWebinarHost();
}

bool PollingMgr::isWebinarPanelist() const
{
    auto* api = VMConfHelper::getPollApi();
    return api && api->IsWebinarPanelist();
}

bool PollingMgr::isWebinarAttendee() const
{
    auto* api = VMConfHelper::getPollApi();
    return api && api->IsWebinarAttendee();
}

bool PollingMgr::isAllowPanelistVote() const
{
    auto* conf = VMConfHelper::getConfApi();
    return conf && conf->IsPanelistVoteAllowed();
}

void PollingMgr::saveAllowPanelistVoteState(bool allowed)
{
    if (auto* conf = VMConfHelper::getConfApi())
        conf->SendConfCommand(allowed ? kAllowPanelistVoteCommand : kDisallowPanelistVoteCommand);
}

void PollingMgr::editPollForMeeting()
{
    if (auto* conf = VMConfHelper::getConfApi())
        conf->SendConfCommand(kEditPollCommand);
}

// For the user who runs the polls the business layer decides. Others need an unfinished poll:
// while it runs it is offered until they have submitted, and once its results are shared it is
// offered again, whether or not they voted.
bool PollingMgr::hasPollCapability() const
{
    auto* api = VMConfHelper::getPollApi();
    if (!api)
        return false;
    if (isWebinarHost())
        return api->HasPollCapability();
    auto* windows = PollsWindowMgr::sharedInstance();
    auto unfinished = windows ? windows->getUnfinishedPoll() : nullptr;
    if (!unfinished)
        return false;
    if (unfinished->pollingState == PollingData::kRunning)
        return !m_hasSubmitPolling;
    return unfinished->pollingState == PollingData::kResultsShared;
}

// Copies the whole document at once, so nothing in the result points back into the business layer.
PollingDataRef PollingMgr::getPollingData(IVelaPollingDoc* doc)
{
    if (!doc)
        return nullptr;
    auto poll = std::make_shared<PollingData>();
    poll->pollingID = doc->GetPollingID().str();
    poll->pollingName = doc->GetPollingName().str();
    poll->pollingState = doc->GetPollingState();
    poll->elaspedTime = doc->GetElapsedTime();
    poll->voteCount = doc->GetVoteCount();
    const int32_t count = doc->GetQuestionCount();
    for (int32_t index = 0; index < count; ++index)
        if (auto* question = doc->GetQuestionByIndex(index))
            poll->addQuestion(snapshotOf(*question, poll->pollingID));
    return poll;
}

// A second call while a timer runs changes nothing, not even the interval. The callback holds a
// weak reference, so that the timer the manager owns does not in turn keep the manager alive.
void PollingMgr::startTimer(double interval)
{
    if (m_pollTimer)
        return;
    auto weak = weakSelf<PollingMgr>();
    m_pollTimer = base::Timer::scheduled(interval, true, [weak](base::Timer& timer) {
        if (auto self = weak.lock())
            self->onTimer(timer);
    });
}

// The elapsed time is reset only along with a running timer; a value set while none runs stays.
void PollingMgr::stopTimer()
{
    if (!m_pollTimer)
        return;
    m_pollTimer->invalidate();
    m_pollTimer = nullptr;
    m_elaspedTime = 0;
}

void PollingMgr::onTimer(base::Timer& timer)
{
    // Drops a late tick of a timer that has been stopped or replaced, which would otherwise count
    // into the new one's time.
    if (&timer != m_pollTimer.get())
        return;
    // Counts ticks, not clock time, so it equals seconds only with an interval of 1.
    ++m_elaspedTime;
    if (auto* windows = PollsWindowMgr::sharedInstance())
        windows->updateTimeLabel();
}

void PollingMgr::init()
{
    m_pollingDataReceived = false;
    // Invalidated before the pointer is dropped, since afterwards nothing here could reach the
    // timer to stop it.
    if (m_pollTimer)
        m_pollTimer->invalidate();
    m_pollTimer = nullptr;
    m_elaspedTime = 0;
    if (auto* api = VMConfHelper::getPollApi())
        api->SetPollUI(PollingObserver::sharedObserver());
    auto* users = VMUserHelper::sharedHelper();
    if (users && users->amIOriginalHost())
        editPollForMeeting();
}

// The observer stays registered; the destructor is what removes it.
void PollingMgr::cleanUp() { stopTimer(); }
