// The Q&A manager's queries and option changes: every one asks the business
// layer afresh.
#include "qa_polls/VMQAUIMgr.h"

#include "VCommonUI/VPUserListVideoUserInfo.h"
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

template <class R>
R askComponent(R missing, R (IVelaQAComponent::*query)())
{
    auto* qa = VMConfHelper::getQAComponent();
    return qa ? (qa->*query)() : missing;
}

// Sends `allow` for YES and the code after it for NO.
void sendOption(int32_t allow, bool allowed)
{
    if (auto* api = VMConfHelper::getConfApi())
        api->SendConfCommand(allowed ? allow : allow + 1);
}

} // namespace

bool VMQAUIMgr::isWebinarAttendee() const { return askComponent(true, &IVelaQAComponent::IsWebinarAttendee); }
bool VMQAUIMgr::isStreamConflict() const { return askComponent(true, &IVelaQAComponent::IsStreamConflict); }

bool VMQAUIMgr::isOldWebinar() const
{
    auto* qa = VMConfHelper::getQAComponent();
    return !qa || qa->GetMyJID().IsEmpty();
}

// The conference interface of this client offers neither the Q&A options nor
// the Q&A switch yet: the answers are those for a conference without them.
bool VMQAUIMgr::isQAOff() const { return false; }
int32_t VMQAUIMgr::getQuestionCount() const { return askComponent(0, &IVelaQAComponent::GetQuestionCount); }
int32_t VMQAUIMgr::getMyQuestionCount() const { return askComponent(0, &IVelaQAComponent::GetMyQuestionCount); }
int32_t VMQAUIMgr::getOpenQuestionCount() const { return askComponent(0, &IVelaQAComponent::GetOpenQuestionCount); }
int32_t VMQAUIMgr::getAnsweredQuestionCount() const { return askComponent(0, &IVelaQAComponent::GetAnsweredQuestionCount); }
int32_t VMQAUIMgr::getDismissedQuestionCount() const { return askComponent(0, &IVelaQAComponent::GetDismissedQuestionCount); }
int32_t VMQAUIMgr::getUnreadCount() const { return askComponent(0, &IVelaQAComponent::GetUnreadCount); }
int32_t VMQAUIMgr::getAttendeesCount() const { return askComponent(0, &IVelaQAComponent::GetAttendeeCount); }

std::optional<std::string> VMQAUIMgr::getJIDByUserId(uint32_t userId) const
{
    auto* qa = VMConfHelper::getQAComponent();
    return qa ? confTextOrNil(qa->GetJIDByUserId(userId)) : std::nullopt;
}

bool VMQAUIMgr::isAllowAskQuestionAnonymously() const { return false; }
bool VMQAUIMgr::isAllowAttendViewAllQuestion() const { return false; }
bool VMQAUIMgr::isAllowAttendeeUpvoteQuestion() const { return false; }
bool VMQAUIMgr::isAllowAttendeeAnswerQuestion() const { return false; }
bool VMQAUIMgr::isWebSupportAskQuestionAnonymously() const { return true; }
bool VMQAUIMgr::isWebSupportAttendViewAllQuestion() const { return false; }
bool VMQAUIMgr::isWebSupportAttendeeUpvoteQuestion() const { return false; }
bool VMQAUIMgr::isWebSupportAttendeeAnswerQuestion() const { return false; }

void VMQAUIMgr::setAllowAskQuestionAnonymously(bool allowed) { sendOption(110, allowed); }
void VMQAUIMgr::setAllowAttendViewAllAction(bool allowed) { sendOption(112, allowed); }
void VMQAUIMgr::setAllowAttendUpvote(bool allowed) { sendOption(114, allowed); }
void VMQAUIMgr::setAllowAttendAnswer(bool allowed) { sendOption(116, allowed); }

std::vector<IVelaQAQuestion*> VMQAUIMgr::questionsWhere(bool (*wanted)(IVelaQAQuestion&)) const
{
    std::vector<IVelaQAQuestion*> questions;
    auto* qa = VMConfHelper::getQAComponent();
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

std::vector<IVelaQAQuestion*> VMQAUIMgr::getOpenQuestionsArray() const
{
    return questionsWhere([](IVelaQAQuestion& question) { return question.GetAnswerCount() < 1; });
}

std::vector<IVelaQAQuestion*> VMQAUIMgr::getAnsweredQuestionsArray() const
{
    return questionsWhere([](IVelaQAQuestion& question) { return question.GetAnswerCount() >= 1; });
}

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
