#pragma once

#include <cstdint>
#include <map>
#include <vector>
#include <memory>
#include <string>

#include "business/IVelaQAComponent.h"
#include "sim/Recorder.h"
#include "sim/Answers.h"
#include "sim/SimQABuddy.h"
#include "sim/SimQAItems.h"

namespace sim {

// The webinar's Q&A component: its questions with their answers in the order
// they came, the counts and flags it derives from them, the sink the module
// registered, and its attendees, found by user id and by messaging id. A
// test or a scenario raises the component's reports through the business
// layer's raise(&IVelaQAUI::...), which reaches eventSink().
class SimQAComponent final : public IVelaQAComponent {
public:
    explicit SimQAComponent(CallLog& log);
    ~SimQAComponent();

    void SetEventSink(IVelaQAUI* sink) override;
    int32_t GetQuestionCount() override;
    IVelaQAQuestion* GetQuestionAt(int32_t index) override;
    // The questions sent from GetMyJID().
    int32_t GetMyQuestionCount() override;
    IVelaQAQuestion* GetQuestionByID(const QorString& questionId) override;
    IVelaQAAnswer* GetAnswerByID(const QorString& answerId) override;
    // Takes the question as "q<n>" from the local user, unless refused.
    bool AddQuestion(const QorString& text, const QorString& destId, bool anonymous, QorString& questionId) override;
    // Takes the answer as "a<n>" from the local user to a known question, unless refused.
    bool AddAnswer(const QorString& questionId, const QorString& text, const QorString& destId, QorString& answerId) override;
    bool MarkQuestionAsAnswered(const QorString& questionId) override;
    // The unread count drops to 0.
    void MarkAllAsRead() override;
    bool DismissQuestion(const QorString& questionId) override;
    bool ReopenQuestion(const QorString& questionId) override;
    // The local user (GetMyJID) announces, or stops, a live answer.
    bool StartLivingReply(const QorString& questionId) override;
    bool EndLivingReply(const QorString& questionId) override;
    bool IsWebinarAttendee() override;
    // Neither dismissed nor marked as answered.
    int32_t GetOpenQuestionCount() override;
    int32_t GetAnsweredQuestionCount() override;
    int32_t GetUnreadCount() override;
    int32_t GetDismissedQuestionCount() override;
    bool IsMyJID(const QorString& jid) override;
    bool IsStreamConflict() override;
    QorString GetJIDByUserId(uint32_t userId) override;
    IVelaQABuddy* GetAttendeeByJID(const QorString& jid) override;
    const QorString& GetMyJID() override;
    // The attendees in the order of their user ids.
    int32_t GetAttendeeCount() override;
    IVelaQABuddy* GetAttendeeAt(int32_t index) override;
    // Appends the attendees whose screen names hold the filter (every one
    // for an empty filter).
    int32_t GetFilterBuddyList(const QorString& filter, std::vector<IVelaQABuddy*>& buddies) override;
    IVelaQABuddy* GetAttendeeByUserId(uint32_t userId) override;
    int32_t GetChatStatus() override;
    // The local user's upvote of a known question; NO when nothing changed.
    bool UpvoteQuestion(const QorString& questionId) override;
    bool RevokeUpvoteQuestion(const QorString& questionId) override;
    // An attendee's screen name, else the name a question or an answer was
    // sent under; empty when nobody has the id.
    QorString GetUserNameByJID(const QorString& jid) override;

    // What the plain queries answer.
    Answers& answers() { return m_answers; }
    IVelaQAUI* eventSink() const { return m_eventSink; }

    // Appends a question (adding an id again replaces it); the unread count
    // grows by one for a question and an answer added here.
    SimQAQuestion& addQuestion(SimQAText text);
    SimQAAnswer* addAnswer(const QorString& questionId, SimQAText text);
    SimQAQuestion* question(const QorString& questionId);
    // Whether AddQuestion and AddAnswer take what they are given.
    void setAcceptsPosts(bool accepts) { m_acceptsPosts = accepts; }

    // Adding an id again replaces that attendee.
    SimQABuddy& addAttendee(uint32_t userId, const QorString& jid, const QorString& screenName);
    void removeAttendee(uint32_t userId);
    // Removes the attendee of a messaging id; NO when there is none.
    bool removeAttendeeByJID(const QorString& jid);

private:
    SimQAText postFromMe(const QorString& text, const char* prefix);
    int32_t countQuestions(bool (*counted)(const SimQAQuestion&)) const;

    Recorder m_recorder;
    Answers m_answers;
    IVelaQAUI* m_eventSink { nullptr };
    std::vector<std::unique_ptr<SimQAQuestion>> m_questions;
    int32_t m_unread { 0 };
    int32_t m_posted { 0 };
    bool m_acceptsPosts { true };
    std::map<uint32_t, std::unique_ptr<SimQABuddy>> m_attendees;
    std::map<std::string, uint32_t> m_idsByJid;
};

} // namespace sim
