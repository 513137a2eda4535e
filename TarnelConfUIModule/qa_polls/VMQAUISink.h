#pragma once

#include "business/IVelaQAUI.h"

class VMQAUIMgr;

// The Q&A component's sink: hands each report at once to the Q&A manager
// that made it, ids turned into text (an empty id stays empty). It holds only
// that back pointer, which is never cleared: the manager unregisters and
// deletes the sink before it goes. With a null back pointer nothing happens.
class VMQAUISink final : public IVelaQAUI {
public:
    explicit VMQAUISink(VMQAUIMgr* manager)
        : m_manager(manager)
    {
    }

    void OnStartConnecting() override;
    void NotifyConnectResult(bool result) override;
    void OnReloadAll() override;
    void OnAddQuestion(const QorString& questionId, bool success) override;
    void OnAddAnswer(const QorString& answerId, bool success) override;
    void OnAnswerSenderNameChanged(const QorString& senderJid, const QorString& questionId) override;
    void OnRecieveQuestion(const QorString& questionId) override;
    // Marks everything read first while the Q&A window is visible.
    void OnRecieveAnswer(const QorString& answerId) override;
    void OnQuestionMarkedAsAnswered(const QorString& questionId) override;
    void OnChattedAttendeeUpdated(const uint32_t& nodeId) override;
    void OnQuestionDismissed(const QorString& questionId) override;
    void OnQuestionReopened(const QorString& questionId) override;
    void OnQuestionUpvoted(const QorString& questionId, bool orderChanged) override;
    void OnQuestionUpvoteRevoked(const QorString& questionId, bool orderChanged) override;
    void OnUserStartComposing(const QorString& questionId) override;
    void OnUserEndComposing(const QorString& questionId) override;
    void OnUserStartLivingReply(const QorString& questionId) override;
    void OnUserEndLivingReply(const QorString& questionId) override;
    void OnUserListChanged() override;
    void OnAttendeeRemoved(const uint32_t& nodeId) override;
    void OnWebinarAttendeeRaisedHand(uint32_t userId) override;
    void OnWebinarAttendeeLoweredHand(uint32_t userId) override;
    void OnWebinarAttendeeGuestStatusChanged(uint32_t userId, bool isGuest) override;

private:
    VMQAUIMgr* m_manager { nullptr };
};
