// The Q&A manager's queries and option changes: every one asks the business
// layer afresh.
#include "qa_polls/VMQAUIMgr.h"

#include "VCommonUI/VPUserListVideoUserInfo.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IVelaQABuddy.h"
#include "business/IVelaQAComponent.h"
#include "business/IVelaQAQuestion.h"
#include "core/ConfText.h"
#include "core/VMConfHelper.h"
#include "core/VPConfHelper.h"

namespace {

constexpr uint32_t kTelephoneAttendeesUserId = 10;
constexpr const char* kTelephoneAttendeesJid = "PLIST_TELE_COUNT_USER_JID";

// Calls one argument-free getter of the Q&A component and returns `missing` while there is no
// component. R is deduced from both arguments, so the fallback must have exactly the getter's
// return type.
template <class R>
R qaMgrAskComponent(R missing, R (IVelaQAComponent::*query)())
{
    auto* qa = VMConfHelper::getQAComponent();
    return qa ? (qa->*query)() : missing;
}

// The same for yes/no getters of the conference context; each caller names its own fallback,
// because the answers without a context differ.
bool qaMgrAskContext(bool missing, bool (IQorConfContext::*query)())
{
    auto* context = VMConfHelper::getConfContext();
    return context ? (context->*query)() : missing;
}

// NO without the conference API.
bool qaMgrAskConfApi(bool (IQorConfMgrAPI::*query)())
{
    auto* api = VMConfHelper::getConfApi();
    return api && (api->*query)();
}

// Sends `allow` for YES and the code after it for NO.
void qaMgrSendOption(int32_t allow, bool allowed)
{
    // The options use pairs of neighbouring codes: with `allow` 110, YES sends 110 and NO sends
    // 111. Without the conference API nothing is sent and the caller is not told.
    if (auto* api = VMConfHelper::getConfApi())
        api->SendConfCommand(allowed ? allow : allow + 1);
}

} // namespace

// Without a Q&A component the user counts as an attendee, and the line below reports a stream
// conflict, so YES here does not prove that a component exists.
bool VMQAUIMgr::isWebinarAttendee() const { return qaMgrAskComponent(true, &IVelaQAComponent::IsWebinarAttendee); }
bool VMQAUIMgr::isStreamConflict() const { return qaMgrAskComponent(true, &IVelaQAComponent::IsStreamConflict); }

// Decided by the user's own JID in the Q&A component: an empty one means YES, and so does having
// no component.
bool VMQAUIMgr::isOldWebinar() const
{
    auto* qa = VMConfHelper::getQAComponent();
    return !qa || qa->GetMyJID().IsEmpty();
}

// Without a conference context Q&A counts as on.
bool VMQAUIMgr::isQAOff() const { return qaMgrAskContext(false, &IQorConfContext::IsQAOff); }
// For this and the other counts 0 also stands for "no component", so a caller cannot tell an empty
// list from a missing one.
int32_t VMQAUIMgr::getQuestionCount() const { return qaMgrAskComponent(0, &IVelaQAComponent::GetQuestionCount); }
int32_t VMQAUIMgr::getMyQuestionCount() const { return qaMgrAskComponent(0, &IVelaQAComponent::GetMyQuestionCount); }
int32_t VMQAUIMgr::getOpenQuestionCount() const { return qaMgrAskComponent(0, &IVelaQAComponent::GetOpenQuestionCount); }
int32_t VMQAUIMgr::getAnsweredQuestionCount() const { return qaMgrAskComponent(0, &IVelaQAComponent::GetAnsweredQuestionCount); }
int32_t VMQAUIMgr::getDismissedQuestionCount() const { return qaMgrAskComponent(0, &IVelaQAComponent::GetDismissedQuestionCount); }
int32_t VMQAUIMgr::getUnreadCount() const { return qaMgrAskComponent(0, &IVelaQAComponent::GetUnreadCount); }
int32_t VMQAUIMgr::getAttendeesCount() const { return qaMgrAskComponent(0, &IVelaQAComponent::GetAttendeeCount); }

// Gives no value without a component, so callers must check before using the text.
std::optional<std::string> VMQAUIMgr::getJIDByUserId(uint32_t userId) const
{
    auto* qa = VMConfHelper::getQAComponent();
    return qa ? confTextOrNil(qa->GetJIDByUserId(userId)) : std::nullopt;
}

// These four read the current setting from the conference API, the same object the setters below
// send their commands to.
bool VMQAUIMgr::isAllowAskQuestionAnonymously() const { return qaMgrAskConfApi(&IQorConfMgrAPI::IsAllowAskQuestionAnonymously); }
bool VMQAUIMgr::isAllowAttendViewAllQuestion() const { return qaMgrAskConfApi(&IQorConfMgrAPI::IsAllowAttendeeViewAllQuestion); }
bool VMQAUIMgr::isAllowAttendeeUpvoteQuestion() const { return qaMgrAskConfApi(&IQorConfMgrAPI::IsAllowAttendeeUpvoteQuestion); }
bool VMQAUIMgr::isAllowAttendeeAnswerQuestion() const { return qaMgrAskConfApi(&IQorConfMgrAPI::IsAllowAttendeeAnswerQuestion); }

// Without a conference context anonymous questions count as offered, the
// other options as not.
bool VMQAUIMgr::isWebSupportAskQuestionAnonymously() const
{
    return qaMgrAskContext(true, &IQorConfContext::IsWebSupportAskQuestionAnonymously);
}

bool VMQAUIMgr::isWebSupportAttendViewAllQuestion() const
{
    return qaMgrAskContext(false, &IQorConfContext::IsWebSupportAttendeeViewAllQuestion);
}

bool VMQAUIMgr::isWebSupportAttendeeUpvoteQuestion() const
{
    return qaMgrAskContext(false, &IQorConfContext::IsWebSupportAttendeeUpvoteQuestion);
}

bool VMQAUIMgr::isWebSupportAttendeeAnswerQuestion() const
{
    return qaMgrAskContext(false, &IQorConfContext::IsWebSupportAttendeeAnswerQuestion);
}

// The setters only send a command and record nothing here; the matching isAllow... getter goes on
// reporting what the conference API says. Each takes the YES code of its pair, so the next free
// pair after 116 starts at 118.
void VMQAUIMgr::setAllowAskQuestionAnonymously(bool allowed) { qaMgrSendOption(110, allowed); }
void VMQAUIMgr::setAllowAttendViewAllAction(bool allowed) { qaMgrSendOption(112, allowed); }
void VMQAUIMgr::setAllowAttendUpvote(bool allowed) { qaMgrSendOption(114, allowed); }
void VMQAUIMgr::setAllowAttendAnswer(bool allowed) { qaMgrSendOption(116, allowed); }

// Walks the component's questions in index order and keeps those the test accepts. The test is a
// plain function pointer, so only lambdas without captures fit. The result holds the component's
// raw pointers and does not keep the questions alive.
std::vector<IVelaQAQuestion*> VMQAUIMgr::questionsWhere(bool (*wanted)(IVelaQAQuestion&)) const
{
    std::vector<IVelaQAQuestion*> questions;
    auto* qa = VMConfHelper::getQAComponent();
    // A missing component gives a count of 0, which also keeps the loop from touching the null
    // pointer.
    const int32_t count = qa ? qa->GetQuestionCount() : 0;
    for (int32_t index = 0; index < count; ++index) {
        IVelaQAQuestion* question = qa->GetQuestionAt(index);
        if (question && wanted(*question))
            questions.push_back(question);
    }
    return questions;
}

std::vector<IVelaQAQuestion*> VMQAUIMgr::getAllQuestionsArray() const
{
    return questionsWhere([](IVelaQAQuestion&) { return true; });
}

// Splits by number of answers: a question with 0 answers is listed here, one with 1 or more in
// getAnsweredQuestionsArray. The matching count methods do not use this test but ask the component
// for its own figure.
std::vector<IVelaQAQuestion*> VMQAUIMgr::getOpenQuestionsArray() const
{
    return questionsWhere([](IVelaQAQuestion& question) { return question.GetAnswerCount() < 1; });
}

std::vector<IVelaQAQuestion*> VMQAUIMgr::getAnsweredQuestionsArray() const
{
    return questionsWhere([](IVelaQAQuestion& question) { return question.GetAnswerCount() >= 1; });
}

// Builds new records from the component's attendees in index order. All telephone users share a
// single leading record: 3 attendees and 2 telephone users give 4 records, not 5. Without a
// component the list is empty, even if there are telephone users.
std::vector<std::shared_ptr<VPUserListVideoUserInfo>> VMQAUIMgr::attendeeRecords(bool withTelephone) const
{
    std::vector<std::shared_ptr<VPUserListVideoUserInfo>> records;
    auto* qa = VMConfHelper::getQAComponent();
    if (!qa)
        return records;
    auto* helper = VPConfHelper::sharedConfHelper();
    if (withTelephone && helper && helper->getViewOnlyTelephoneUserCount() > 0) {
        auto telephone = VPUserListVideoUserInfo::create();
        telephone->setUserID(kTelephoneAttendeesUserId);
        telephone->setJID(std::string(kTelephoneAttendeesJid));
        records.push_back(std::move(telephone));
    }
    const int32_t count = qa->GetAttendeeCount();
    for (int32_t index = 0; index < count; ++index) {
        IVelaQABuddy* attendee = qa->GetAttendeeAt(index);
        // Gaps are skipped, so the list can be shorter than getAttendeesCount says.
        if (!attendee)
            continue;
        auto record = VPUserListVideoUserInfo::create();
        record->setJID(confTextOrNil(attendee->GetJID()));
        record->setUserName(attendee->GetScreenName().str());
        record->setUserID(attendee->GetUserId());
        record->setIsRaiseHand(attendee->IsHandRaised());
        records.push_back(std::move(record));
    }
    return records;
}

std::vector<std::shared_ptr<VPUserListVideoUserInfo>> VMQAUIMgr::getAttendeesArrayWithTelephone() const
{
    return attendeeRecords(true);
}

std::vector<std::shared_ptr<VPUserListVideoUserInfo>> VMQAUIMgr::getAttendeesArrayWithoutTelephone() const
{
    return attendeeRecords(false);
}
