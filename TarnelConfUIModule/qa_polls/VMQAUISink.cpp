/*
 * Turns events of the Q&A component into calls on the manager, one event to one call, made
 * synchronously, so the manager's handler runs inside the component's callback. The sink remembers
 * nothing about questions or attendees. Two events get more than a null check: a changed sender
 * name is dropped when an id is empty, and a received answer can first mark everything as read.
 */
#include "qa_polls/VMQAUISink.h"

#include "business/IVelaQAComponent.h"
#include "core/VMConfHelper.h"
#include "qa_polls/VMQAUIMgr.h"

void VMQAUISink::OnStartConnecting()
{
    if (m_manager)
        m_manager->startConnecting();
}

void VMQAUISink::NotifyConnectResult(bool result)
{
    if (m_manager)
        m_manager->connectEndedWithResult(result);
}

void VMQAUISink::OnReloadAll()
{
    if (m_manager)
        m_manager->reloadData();
}

// Failed sends are passed on too, here and in OnAddAnswer, so the manager has to look at `success`
// before treating the item as sent.
void VMQAUISink::OnAddQuestion(const QorString& questionId, bool success)
{
    if (m_manager)
        m_manager->questionSendedWithId(questionId.str(), success);
}

void VMQAUISink::OnAddAnswer(const QorString& answerId, bool success)
{
    if (m_manager)
        m_manager->answerSendedWithId(answerId.str(), success);
}

void VMQAUISink::OnAnswerSenderNameChanged(const QorString& senderJid, const QorString& questionId)
{
    // Both ids are needed to find what to refresh; a report lacking either is dropped rather than
    // passed on with empty text.
    if (m_manager && !senderJid.IsEmpty() && !questionId.IsEmpty())
        m_manager->answerSenderUserNameChangedWithId(senderJid.str(), questionId.str());
}

void VMQAUISink::OnRecieveQuestion(const QorString& questionId)
{
    if (m_manager)
        m_manager->receiveQuestionWithId(questionId.str());
}

void VMQAUISink::OnRecieveAnswer(const QorString& answerId)
{
    // Leaves before the component is touched: with no manager there is no window to ask about, and
    // nothing is marked as read.
    if (!m_manager)
        return;
    // The user sees the answer arrive: it is not counted as unread.
    if (auto* qa = VMConfHelper::getQAComponent(); qa && m_manager->isQAWindowVisible())
        qa->MarkAllAsRead();
    // Comes after the marking, so a manager that asks for the unread count while handling the
    // answer gets the figure from after it.
    m_manager->receiveAnswerWithId(answerId.str());
}

void VMQAUISink::OnQuestionMarkedAsAnswered(const QorString& questionId)
{
    if (m_manager)
        m_manager->questionMarkedAsAnsweredWithId(questionId.str());
}

void VMQAUISink::OnChattedAttendeeUpdated(const uint32_t& nodeId)
{
    if (m_manager)
        m_manager->chatAttendeeUpdatedWithNodeID(nodeId);
}

void VMQAUISink::OnQuestionDismissed(const QorString& questionId)
{
    if (m_manager)
        m_manager->questionMarkedAsDismissedWithId(questionId.str());
}

void VMQAUISink::OnQuestionReopened(const QorString& questionId)
{
    if (m_manager)
        m_manager->questionReopenWithId(questionId.str());
}

// `orderChanged` goes through untouched, here and for a revoked vote; the sink does no sorting.
void VMQAUISink::OnQuestionUpvoted(const QorString& questionId, bool orderChanged)
{
    if (m_manager)
        m_manager->upvoteQuestionWithId(questionId.str(), orderChanged);
}

void VMQAUISink::OnQuestionUpvoteRevoked(const QorString& questionId, bool orderChanged)
{
    if (m_manager)
        m_manager->revokeUpvoteQuestionWithId(questionId.str(), orderChanged);
}

// Start and end events are forwarded as they come, for typing and for live replies alike; the sink
// does not match them up, so it would pass on an end without a start.
void VMQAUISink::OnUserStartComposing(const QorString& questionId)
{
    if (m_manager)
        m_manager->userStartComposingWithQuestionId(questionId.str());
}

void VMQAUISink::OnUserEndComposing(const QorString& questionId)
{
    if (m_manager)
        m_manager->userEndComposingWithQuesionId(questionId.str());
}

void VMQAUISink::OnUserStartLivingReply(const QorString& questionId)
{
    if (m_manager)
        m_manager->userStartLivingReplyWithQuestionId(questionId.str());
}

void VMQAUISink::OnUserEndLivingReply(const QorString& questionId)
{
    if (m_manager)
        m_manager->userEndLivingReplyWithQuestionId(questionId.str());
}

// Carries no id, so the manager learns only that the list changed and must ask again for its
// contents.
void VMQAUISink::OnUserListChanged()
{
    if (m_manager)
        m_manager->userListChanged();
}

void VMQAUISink::OnAttendeeRemoved(const uint32_t& nodeId)
{
    if (m_manager)
        m_manager->attendeeRemovedWithNodeID(nodeId);
}

void VMQAUISink::OnWebinarAttendeeRaisedHand(uint32_t userId)
{
    if (m_manager)
        m_manager->webinarAttendeeRaisedHandWithUserId(userId);
}

void VMQAUISink::OnWebinarAttendeeLoweredHand(uint32_t userId)
{
    if (m_manager)
        m_manager->webinarAttendeeLoweredHandWithUserId(userId);
}

void VMQAUISink::OnWebinarAttendeeGuestStatusChanged(uint32_t userId, bool isGuest)
{
    if (m_manager)
        m_manager->webinarAttendeeGuestStatusChangedWithUserId(userId, isGuest);
}
