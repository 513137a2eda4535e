/*
 * Answers poll requests from stored state and writes each interface call to the call log before
 * answering. Polls come in through addPoll, which owns them in m_polls, and the count, index and
 * ID getters read that list. Requests such as StartPoll don't change a poll; they return whether
 * their request kind is currently accepted. Events go the other way: SetPollUI stores a sink, and
 * the report functions call it, so a sink has to be set before a report can be delivered.
 */
#include "sim/SimPoll.h"

#include <algorithm>

#include "business/IVelaPollUI.h"

namespace sim {

namespace {

// What the poll component answers from its own state.
const OwnAnswers& simPollOwnAnswers()
{
    // Pairs the calls answered from this object's own fields with the setup call that fills those
    // fields. The four role and capability queries are not listed, because they get their answers
    // from m_answers. As a function-local static, the table is built once, on first use, and
    // shared by all instances.
    static const OwnAnswers table("poll component", {
        answeredByField<&IQorPollAPI::StartPoll>("setAccepts(...)"),
        answeredByField<&IQorPollAPI::RestartPoll>("setAccepts(...)"),
        answeredByField<&IQorPollAPI::ClosePoll>("setAccepts(...)"),
        answeredByField<&IQorPollAPI::SharePollResult>("setAccepts(...)"),
        answeredByField<&IQorPollAPI::SubmitPoll>("setAccepts(...)"),
        answeredByField<&IQorPollAPI::StopPollSharing>("setAccepts(...)"),
        answeredByField<&IQorPollAPI::FetchPoll>("setAccepts(...)"),
        answeredByField<&IQorPollAPI::GetPollingEditUrl>("setEditUrl(...)"),
        answeredByField<&IQorPollAPI::GetPollingCount>("addPoll(...)"),
        answeredByField<&IQorPollAPI::GetPollingByIndex>("addPoll(...)"),
        answeredByField<&IQorPollAPI::GetPollingByID>("addPoll(...)"),
        answeredByField<&IQorPollAPI::GetPollingIndexByID>("addPoll(...)"),
        answeredByCall<&IQorPollAPI::SetPollUI>(),
    });
    return table;
}

} // namespace

SimPoll::SimPoll(CallLog& log)
    : m_recorder(log)
    , m_answers(simPollOwnAnswers())
{
}

SimPoll::~SimPoll() = default;

bool SimPoll::StartPoll(const QorString& pollId)
{
    m_recorder.log<&IQorPollAPI::StartPoll>(pollId);
    // StartPoll and RestartPoll both ask for Launch, so one setting governs the two. The poll ID
    // is only logged: an unknown ID gets the same answer, and the poll's state stays as it was
    // until reportStatusChanged sets it.
    return accepts(Launch);
}

bool SimPoll::RestartPoll(const QorString& pollId)
{
    m_recorder.log<&IQorPollAPI::RestartPoll>(pollId);
    return accepts(Launch);
}

bool SimPoll::ClosePoll(const QorString& pollId)
{
    m_recorder.log<&IQorPollAPI::ClosePoll>(pollId);
    return accepts(End);
}

bool SimPoll::SharePollResult(const QorString& pollId)
{
    m_recorder.log<&IQorPollAPI::SharePollResult>(pollId);
    return accepts(Share);
}

bool SimPoll::SubmitPoll(const QorString& pollId)
{
    m_recorder.log<&IQorPollAPI::SubmitPoll>(pollId);
    return accepts(Submit);
}

bool SimPoll::StopPollSharing(const QorString& pollId)
{
    m_recorder.log<&IQorPollAPI::StopPollSharing>(pollId);
    return accepts(StopSharing);
}

bool SimPoll::FetchPoll()
{
    m_recorder.log<&IQorPollAPI::FetchPoll>();
    return accepts(Fetch);
}

bool SimPoll::GetPollingEditUrl(QorString& url)
{
    m_recorder.log<&IQorPollAPI::GetPollingEditUrl>();
    // With no edit URL set, the caller's url is left untouched and the result is false. A URL that
    // was set to an empty string still counts as an answer.
    if (!m_editUrl)
        return false;
    url = QorString(std::string_view(*m_editUrl));
    return true;
}

// These four have no field here; logAndAnswer both records the call and picks the answer from
// m_answers, so no separate log line is needed.
bool SimPoll::IsWebinarHost() { return logAndAnswer<&IQorPollAPI::IsWebinarHost>(m_recorder, m_answers); }
bool SimPoll::IsWebinarPanelist() { return logAndAnswer<&IQorPollAPI::IsWebinarPanelist>(m_recorder, m_answers); }
bool SimPoll::IsWebinarAttendee() { return logAndAnswer<&IQorPollAPI::IsWebinarAttendee>(m_recorder, m_answers); }
bool SimPoll::HasPollCapability() { return logAndAnswer<&IQorPollAPI::HasPollCapability>(m_recorder, m_answers); }

int32_t SimPoll::GetPollingCount()
{
    m_recorder.log<&IQorPollAPI::GetPollingCount>();
    return static_cast<int32_t>(m_polls.size());
}

IVelaPollingDoc* SimPoll::GetPollingByIndex(int32_t index)
{
    m_recorder.log<&IQorPollAPI::GetPollingByIndex>(index);
    // The sign is tested before the cast to an unsigned type. With two polls, indexes 0 and 1 give
    // a document, while -1 and 2 give null. The document stays owned by m_polls.
    if (index < 0 || static_cast<size_t>(index) >= m_polls.size())
        return nullptr;
    return m_polls[static_cast<size_t>(index)].get();
}

IVelaPollingDoc* SimPoll::GetPollingByID(const QorString& pollId)
{
    m_recorder.log<&IQorPollAPI::GetPollingByID>(pollId);
    // The lookup itself lives in poll(), which doesn't log, so reportStatusChanged can share it
    // without adding a call that the client never made.
    return poll(pollId.str());
}

bool SimPoll::GetPollingIndexByID(const QorString& pollId, int32_t& index)
{
    m_recorder.log<&IQorPollAPI::GetPollingIndexByID>(pollId);
    // The result is the position in m_polls, so it can be passed to GetPollingByIndex: for polls
    // A, B and C, asking for C gives 2. If nothing matches, index keeps its old value.
    auto found = std::ranges::find_if(m_polls, [&](const auto& doc) { return doc && doc->id() == pollId.str(); });
    if (found == m_polls.end())
        return false;
    index = static_cast<int32_t>(found - m_polls.begin());
    return true;
}

int SimPoll::SetPollUI(IVelaPollUI* sink)
{
    m_recorder.log<&IQorPollAPI::SetPollUI>(sink);
    // Replaces any earlier sink. After a null sink, the report functions deliver nothing and
    // return false.
    m_pollUI = sink;
    return 1;
}

SimPollDoc& SimPoll::addPoll(std::string id, std::string name, int32_t state)
{
    // The document gets the same call log, so its calls are recorded alongside this object's.
    // Because the list holds pointers, the returned reference stays good when more polls are
    // added. Duplicate IDs are accepted, but lookups by ID find the first one.
    m_polls.push_back(std::make_unique<SimPollDoc>(m_recorder.callLog(), std::move(id), std::move(name), state));
    return *m_polls.back();
}

SimPollDoc* SimPoll::poll(const std::string& id)
{
    auto found = std::ranges::find_if(m_polls, [&](const auto& doc) { return doc && doc->id() == id; });
    return found == m_polls.end() ? nullptr : found->get();
}

bool SimPoll::reportDocumentsReceived()
{
    if (!m_pollUI)
        return false;
    m_pollUI->OnPollingDocReceived();
    return true;
}

bool SimPoll::reportStatusChanged(int32_t state, const std::string& pollId)
{
    // The stored state changes before the sink is called, so a handler that reads GetPollingState
    // sees the new value. It changes even when no sink is set and the function returns false. An
    // unknown ID changes no document but is still passed to the sink.
    if (auto* doc = poll(pollId))
        doc->setState(state);
    if (!m_pollUI)
        return false;
    m_pollUI->OnPollingStatusChanged(state, QorString(std::string_view(pollId)));
    return true;
}

bool SimPoll::reportResultUpdated(const std::string& pollId)
{
    if (!m_pollUI)
        return false;
    m_pollUI->OnPollingResultUpdated(QorString(std::string_view(pollId)));
    return true;
}

// Passes the request kind, ID and result on as given. It doesn't consult the accepts settings or
// check that the poll exists, so a result can be reported for a request that was refused or not
// made.
bool SimPoll::reportRequestResult(Request request, const std::string& pollId, int32_t result)
{
    if (!m_pollUI)
        return false;
    m_pollUI->OnPollingRequestResult(request, QorString(std::string_view(pollId)), result);
    return true;
}

} // namespace sim
