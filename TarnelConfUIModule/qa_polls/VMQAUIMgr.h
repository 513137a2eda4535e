#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Subscriptions.h"

class IVelaQAComponent;
class IVelaQAQuestion;
class VMQAUISink;
class VMQAWindowController;
class VPUserListVideoUserInfo;

// The meeting's one gateway to the webinar Q&A component, held by the central
// UI manager: it registers the Q&A sink with the component, turns the
// component's events into window updates and Q&A button refreshes, sends the
// user's questions, answers and option changes, and answers the counts, roles
// and options the toolbars and Q&A views ask for. It keeps no Q&A data: every
// query and event asks the component afresh, looked up anew each time.
//
// Without the conference API, the Q&A component or the conference context,
// requests do nothing, queries answer the fixed values given below and events
// are dropped. Ids are UTF-8; an empty id stands for none.
class VMQAUIMgr : public base::Object {
public:
    static std::shared_ptr<VMQAUIMgr> create();
    ~VMQAUIMgr() override;

    // Ends what the manager watches and cleans up its window controller; the
    // UI manager calls it at teardown. The sink stays registered until the
    // manager goes.
    virtual void cleanUp();

    // ---- The window ----
    // Asked by the toolbars' Q&A buttons.
    virtual void showQAWindow();
    // Closed when the local user goes into the waiting room or leaves.
    virtual void closeQAWindow();
    bool isQAWindowVisible() const;
    // The Q&A options changed, or a view changed what it shows.
    virtual void updateQAUI();
    // The upvote option changed: the lists take the upvote order or leave it.
    virtual void resortAllQuestion();
    // Asked by the toolbar controller when the host role changes.
    virtual void becomeHost();
    virtual void loseHost();
    void markAllQAReaded();
    std::shared_ptr<VMQAWindowController> qaWindowController() const { return m_qaWindowController; }
    // Puts a window controller in place of the one the maker gave.
    void setQaWindowController(std::shared_ptr<VMQAWindowController> controller);

    // ---- Requests ----
    void sendQuestionWithText(const std::optional<std::string>& text, const std::optional<std::string>& destId, bool isAnonymously);
    // `destId`: the asker's messaging id for a private answer, nil for everyone.
    void sendAnswerWithText(const std::optional<std::string>& text, const std::optional<std::string>& questionId,
                            const std::optional<std::string>& destId);
    void startLivingReplyWithQuesionId(const std::string& questionId);
    void endLivingReplyWithQuestionId(const std::string& questionId);
    void dismissQuestionWithQuestionId(const std::string& questionId);
    void reopenQuestionWithQuestionId(const std::string& questionId);
    void markQuestionAsAnsweredWithId(const std::string& questionId);

    // ---- Queries ----
    // YES without a component, as for isStreamConflict and isOldWebinar, so
    // that the toolbars offer no Q&A then.
    virtual bool isWebinarAttendee() const;
    virtual bool isStreamConflict() const;
    // The component knows no messaging id for the local user.
    virtual bool isOldWebinar() const;
    // NO without a conference context.
    virtual bool isQAOff() const;
    int32_t getQuestionCount() const;
    int32_t getMyQuestionCount() const;
    virtual int32_t getOpenQuestionCount() const;
    int32_t getAnsweredQuestionCount() const;
    int32_t getDismissedQuestionCount() const;
    virtual int32_t getUnreadCount() const;
    // The messaging id of a webinar user by user id (the participants panel
    // moving a panelist to the attendees); nothing when unknown.
    virtual std::optional<std::string> getJIDByUserId(uint32_t userId) const;

    // The four Q&A options (NO without the conference API) and whether the
    // web service offers each (anonymous questions YES without a context, the
    // others NO). Setting one sends conference commands 110/111, 112/113,
    // 114/115 and 116/117, the first for YES.
    bool isAllowAskQuestionAnonymously() const;
    bool isAllowAttendViewAllQuestion() const;
    bool isAllowAttendeeUpvoteQuestion() const;
    bool isAllowAttendeeAnswerQuestion() const;
    bool isWebSupportAskQuestionAnonymously() const;
    bool isWebSupportAttendViewAllQuestion() const;
    bool isWebSupportAttendeeUpvoteQuestion() const;
    bool isWebSupportAttendeeAnswerQuestion() const;
    void setAllowAskQuestionAnonymously(bool allowed);
    void setAllowAttendViewAllAction(bool allowed);
    void setAllowAttendUpvote(bool allowed);
    void setAllowAttendAnswer(bool allowed);

    // Questions in the component's order: all, those without answers, those
    // with answers; nil (empty) without a component or questions.
    std::vector<IVelaQAQuestion*> getAllQuestionsArray() const;
    std::vector<IVelaQAQuestion*> getOpenQuestionsArray() const;
    std::vector<IVelaQAQuestion*> getAnsweredQuestionsArray() const;
    int32_t getAttendeesCount() const;
    // The component's attendees as list records; the first variant starts
    // with the telephone attendees' record while there are any.
    std::vector<std::shared_ptr<VPUserListVideoUserInfo>> getAttendeesArrayWithTelephone() const;
    std::vector<std::shared_ptr<VPUserListVideoUserInfo>> getAttendeesArrayWithoutTelephone() const;

    // ---- Events, from the sink ----
    void startConnecting() { }
    void connectEndedWithResult(bool success);
    void showConnectConflictAlert();
    void reloadData();
    void questionSendedWithId(const std::string& questionId, bool isSuccess);
    void answerSendedWithId(const std::string& answerId, bool isSuccess);
    void answerSenderUserNameChangedWithId(const std::string& senderJid, const std::string& questionId);
    void answerSenderUserNameChangedWithId(const std::string& senderJid);
    void receiveQuestionWithId(const std::string& questionId);
    void receiveAnswerWithId(const std::string& answerId);
    // Changes no window state by itself: the answer that follows does.
    void questionMarkedAsAnsweredWithId(const std::string& questionId);
    void questionMarkedAsDismissedWithId(const std::string& questionId);
    void questionReopenWithId(const std::string& questionId);
    void upvoteQuestionWithId(const std::string& questionId, bool isOrderChanged);
    void revokeUpvoteQuestionWithId(const std::string& questionId, bool isOrderChanged);
    void userStartComposingWithQuestionId(const std::string&) { }
    void userEndComposingWithQuesionId(const std::string&) { }
    void userStartLivingReplyWithQuestionId(const std::string& questionId);
    void userEndLivingReplyWithQuestionId(const std::string& questionId);
    void chatAttendeeUpdatedWithNodeID(uint32_t nodeId);
    void attendeeRemovedWithNodeID(uint32_t nodeId);
    void userListChanged();
    void webinarAttendeeRaisedHandWithUserId(uint32_t userId);
    void webinarAttendeeLoweredHandWithUserId(uint32_t userId);
    void webinarAttendeeGuestStatusChangedWithUserId(uint32_t userId, bool isGuest);

    VMQAUISink* sink() const { return m_sink.get(); }

protected:
    VMQAUIMgr();
    void init();
    void initUI();

private:
    // The component's question of that id, and whether events may reach it.
    IVelaQAQuestion* questionOf(const std::string& questionId) const;
    void refreshQAButtons() const;
    void showToolbarsForNewQuestion() const;
    void webinarNeedRegisterNotification(int64_t object);
    std::vector<IVelaQAQuestion*> questionsWhere(bool (*wanted)(IVelaQAQuestion&)) const;
    std::vector<std::shared_ptr<VPUserListVideoUserInfo>> attendeeRecords(bool withTelephone) const;

    std::unique_ptr<VMQAUISink> m_sink;
    std::shared_ptr<VMQAWindowController> m_qaWindowController;
    base::Subscriptions m_subscriptions;
};
