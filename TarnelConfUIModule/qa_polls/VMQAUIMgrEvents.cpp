// The Q&A manager's handling of the component's events: each item goes to
// the window controller and the Q&A buttons of both toolbars refresh; user
// list and attendee events go on to the neighbours that show them.
#include "qa_polls/VMQAUIMgr.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "business/IVelaQAAnswer.h"
#include "business/IVelaQAComponent.h"
#include "business/IVelaQAQuestion.h"
#include "chat/VPConfChatMgr.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUILoader.h"
#include "dialogs/VPAlertManager.h"
#include "participants/VPHCWindowController.h"
#include "qa_polls/PollingMgr.h"
#include "qa_polls/PollsWindowMgr.h"
#include "qa_polls/VMQAWindowController.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMShareMgr.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/Workspace.h"
#include "video/VPConfVideoMgr.h"
#include "ui/OutsideAddress.h"

namespace {

// Tags handed to the window controller's tabItemSelectedWithTag once the connection is up:
// attendees land on the first, everyone else on the second.
constexpr int64_t kAllQuestionsTab = 231;
constexpr int64_t kOpenTab = 233;
// The toolbar stays up this long (its hide delay) to show a new question.
constexpr int kShowToolbarForQuestion = 4;

} // namespace

// Gives null for an empty id, a missing component or a question the component does not return, so
// callers need a single null check before they touch the window. The pointer comes from the
// component and is used only within the current event, not stored here.
IVelaQAQuestion* VMQAUIMgr::questionOf(const std::string& questionId) const
{
    auto* qa = VMConfHelper::getQAComponent();
    if (questionId.empty() || !qa)
        return nullptr;
    return qa->GetQuestionByID(Qor::CStringT<char>(questionId));
}

// The two toolbars are looked up separately, and either may be missing without holding back the
// other.
void VMQAUIMgr::refreshQAButtons() const
{
    if (auto toolbar = managers::toolbarController())
        toolbar->updateQAButton(true);
    if (auto fit = managers::getFitMgr())
        fit->updateQA();
}

// Unless projector mode is on while the user shares, both toolbars come up
// to show that a question arrived.
void VMQAUIMgr::showToolbarsForNewQuestion() const
{
    auto video = managers::confVideoMgr();
    auto* helper = VPConfHelper::sharedConfHelper();
    // All four conditions must hold to keep the toolbars down. Projector mode without an outgoing
    // share still raises them, and so does a missing video manager or helper.
    if (video && video->isProjectMode() && helper && helper->isSendingSharing())
        return;
    if (auto toolbar = managers::toolbarController())
        toolbar->showToolbar(kShowToolbarForQuestion);
    if (auto share = managers::shareMgr())
        share->showFitBarForNotify();
}

// Live questions, acknowledgements of the user's own and reloadData's replay all come through
// here. An id that resolves to no question drops the whole event, so the toolbars do not come up
// for something the window cannot show.
void VMQAUIMgr::receiveQuestionWithId(const std::string& questionId)
{
    IVelaQAQuestion* question = questionOf(questionId);
    if (!question)
        return;
    if (m_qaWindowController)
        m_qaWindowController->addQuestion(question);
    refreshQAButtons();
    showToolbarsForNewQuestion();
}

// Works like receiveQuestionWithId but looks the id up among the answers, and refreshes the
// buttons without bringing the toolbars up.
void VMQAUIMgr::receiveAnswerWithId(const std::string& answerId)
{
    auto* qa = VMConfHelper::getQAComponent();
    if (answerId.empty() || !qa)
        return;
    IVelaQAAnswer* answer = qa->GetAnswerByID(Qor::CStringT<char>(answerId));
    if (!answer)
        return;
    if (m_qaWindowController)
        m_qaWindowController->addAnswer(answer);
    refreshQAButtons();
}

void VMQAUIMgr::questionMarkedAsAnsweredWithId(const std::string&)
{
}

// Serves both the live event and the second pass of reloadData. The question must already have
// been added to the window by receiveQuestionWithId for the move to have something to act on.
void VMQAUIMgr::questionMarkedAsDismissedWithId(const std::string& questionId)
{
    IVelaQAQuestion* question = questionOf(questionId);
    if (!question)
        return;
    if (m_qaWindowController)
        m_qaWindowController->addDismiss(question);
    refreshQAButtons();
}

void VMQAUIMgr::questionReopenWithId(const std::string& questionId)
{
    IVelaQAQuestion* question = questionOf(questionId);
    if (!question)
        return;
    if (m_qaWindowController)
        m_qaWindowController->reopenQuestion(question);
    refreshQAButtons();
}

// Upvoting and revoking both have the question blocks read their count again.
void VMQAUIMgr::upvoteQuestionWithId(const std::string& questionId, bool isOrderChanged)
{
    // Only the window is told; the Q&A buttons are left as they are. isOrderChanged is handed
    // through untouched for the controller to act on.
    IVelaQAQuestion* question = questionOf(questionId);
    if (question && m_qaWindowController)
        m_qaWindowController->upvoteQuestionWithId(question, isOrderChanged);
}

void VMQAUIMgr::revokeUpvoteQuestionWithId(const std::string& questionId, bool isOrderChanged)
{
    upvoteQuestionWithId(questionId, isOrderChanged);
}

void VMQAUIMgr::userStartLivingReplyWithQuestionId(const std::string& questionId)
{
    IVelaQAQuestion* question = questionOf(questionId);
    if (question && m_qaWindowController)
        m_qaWindowController->userStartLivingReply(question);
}

void VMQAUIMgr::userEndLivingReplyWithQuestionId(const std::string& questionId)
{
    IVelaQAQuestion* question = questionOf(questionId);
    if (question && m_qaWindowController)
        m_qaWindowController->userEndLivingReply(question);
}

// The component acknowledges the user's own question or answer: it is shown
// as any other (the window ignores one it already shows).
void VMQAUIMgr::questionSendedWithId(const std::string& questionId, bool)
{
    // What decides whether anything is shown is the lookup by id: an acknowledgement whose
    // question the component does not return ends in questionOf.
    if (!questionId.empty())
        receiveQuestionWithId(questionId);
}

void VMQAUIMgr::answerSendedWithId(const std::string& answerId, bool)
{
    if (!answerId.empty())
        receiveAnswerWithId(answerId);
}

// With a question id the change can be applied in place. The overload below has no question to
// point at, so it rebuilds everything instead.
void VMQAUIMgr::answerSenderUserNameChangedWithId(const std::string& senderJid, const std::string& questionId)
{
    if (m_qaWindowController)
        m_qaWindowController->changeNameWithId(senderJid, questionId);
}

void VMQAUIMgr::answerSenderUserNameChangedWithId(const std::string&)
{
    reloadData();
}

// Replays every question and answer through the event path, then moves the
// dismissed questions, so a reload rebuilds the lists live events build.
void VMQAUIMgr::reloadData()
{
    // The copy makes sure beginReload and endReload reach the same controller, even if the member
    // is replaced in between.
    auto window = m_qaWindowController;
    if (window) {
        // The old views must go first: the window ignores items it already shows, so replaying
        // over them would leave the old content standing.
        window->removeAllQAViews();
        window->beginReload();
    }
    auto* qa = VMConfHelper::getQAComponent();
    // A missing component gives a count of 0, which skips both loops; that is why they can use qa
    // without checking it again.
    const int32_t count = qa ? qa->GetQuestionCount() : 0;
    for (int32_t index = 0; index < count; ++index) {
        IVelaQAQuestion* question = qa->GetQuestionAt(index);
        if (!question)
            continue;
        // Going by id runs the full event path, including the button refresh. Three questions with
        // two answers each make 3 + 6 = 9 events, plus one for each dismissed question in the
        // second loop.
        receiveQuestionWithId(question->GetID().str());
        const int32_t answers = question->GetAnswerCount();
        for (int32_t answer = 0; answer < answers; ++answer) {
            if (IVelaQAAnswer* item = question->GetAnswerAt(answer))
                receiveAnswerWithId(item->GetID().str());
        }
    }
    // A separate pass, so that every question and its answers are in place before any question is
    // moved to the dismissed ones.
    for (int32_t index = 0; index < count; ++index) {
        IVelaQAQuestion* question = qa->GetQuestionAt(index);
        if (question && question->IsDismissed())
            questionMarkedAsDismissedWithId(question->GetID().str());
    }
    // Must pair with beginReload; no path between the two returns early.
    if (window)
        window->endReload();
}

void VMQAUIMgr::connectEndedWithResult(bool success)
{
    // On success the window only switches to the starting tab for the user's role. Questions are
    // not loaded here; they arrive through their own events or reloadData.
    if (success) {
        if (m_qaWindowController)
            m_qaWindowController->tabItemSelectedWithTag(isWebinarAttendee() ? kAllQuestionsTab : kOpenTab);
        return;
    }
    auto* qa = VMConfHelper::getQAComponent();
    // A failure is shown to the user only when it is a stream conflict; any other failed
    // connection ends here silently.
    if (!qa || !qa->IsStreamConflict())
        return;
    // The window closes before the alert comes up, and the toolbars refresh last so that they
    // reflect the conflict.
    closeQAWindow();
    showConnectConflictAlert();
    auto toolbar = managers::toolbarController();
    if (toolbar) {
        toolbar->updateQAButton(true);
        toolbar->updateTopbarUI();
    }
    if (auto fit = managers::getFitMgr())
        fit->updateQA();
}

void VMQAUIMgr::showConnectConflictAlert()
{
    auto alerts = managers::alertManager();
    if (!alerts)
        return;
    auto* helper = VPConfHelper::sharedConfHelper();
    // Q&A takes precedence over polling. A webinar with Q&A on gets the Q&A alert; a webinar with
    // Q&A off, or a meeting that is no webinar, gets the polling alert if polls are available, and
    // otherwise none.
    if (helper && helper->isWebinar() && !isQAOff())
        alerts->showQAConflictAlert();
    else if (auto* polls = PollingMgr::sharedInstance(); polls && polls->hasPollCapability())
        alerts->showPollingConflictAlert();
}

void VMQAUIMgr::webinarNeedRegisterNotification(int64_t object)
{
    // Zero only shows the registration alert and the user stays in the meeting. Any other value
    // goes on to open the registration page and leave.
    if (object == 0) {
        if (auto alerts = managers::alertManager())
            alerts->showRegisterWebinarAlert();
        return;
    }
    auto* helper = VPConfHelper::sharedConfHelper();
    const auto url = helper ? helper->getWebinarRegisterURL() : std::nullopt;
    // Only web pages are opened for a registration: an address of any other
    // kind (a file, a share, an application's own scheme) counts as missing.
    if (!url || !ui::isOpenableOutsideAddress(*url, ui::OutsideAddressKinds::WebPages))
        return;
    if (auto* workspace = ui::Workspace::sharedWorkspace())
        workspace->openURL(*url);
    // Leaving comes after the address check: with a missing or refused address the method has
    // already returned, so the user is not put out of the meeting without a page to register on.
    if (auto* loader = VPConfUILoader::sharedInstance())
        loader->leaveConfWithoutConfirm();
}

// ---- Attendees and the user list ----

void VMQAUIMgr::chatAttendeeUpdatedWithNodeID(uint32_t nodeId)
{
    if (auto chat = managers::chatMgr())
        chat->chatAttendeeUpdatedWithNodeID(nodeId);
}

// Chat drops the attendee first, then the toolbar gets the same node id to update its raised-hand
// tip, in case the one who left had a hand up.
void VMQAUIMgr::attendeeRemovedWithNodeID(uint32_t nodeId)
{
    if (auto chat = managers::chatMgr())
        chat->attendeeRemovedWithNodeID(nodeId);
    if (auto toolbar = managers::toolbarController())
        toolbar->updateHandTipWhenSomeOneLeave(nodeId);
}

// Carries no details of what changed, so each neighbour refreshes as a whole: the attendee list,
// the hand button, the chat's user list and the polls' voter count. Each is looked up on its own,
// and a missing one does not stop the rest.
void VMQAUIMgr::userListChanged()
{
    if (auto panel = managers::plistMgr())
        panel->updateAttendeeList();
    if (auto toolbar = managers::toolbarController())
        toolbar->updateHandButton(false);
    if (auto chat = managers::chatMgr())
        chat->updateUserlist();
    if (auto* polls = PollsWindowMgr::sharedInstance())
        polls->voteUserCountChanged();
}

// This and the two handlers below go to the participants panel alone, and are dropped while there
// is no panel. They carry a user id, unlike the attendee events above, which carry a node id.
void VMQAUIMgr::webinarAttendeeRaisedHandWithUserId(uint32_t userId)
{
    if (auto panel = managers::plistMgr())
        panel->webinarAttendeeRaisedHandWithUserId(userId);
}

void VMQAUIMgr::webinarAttendeeLoweredHandWithUserId(uint32_t userId)
{
    if (auto panel = managers::plistMgr())
        panel->webinarAttendeeLoweredHandWithUserId(userId);
}

void VMQAUIMgr::webinarAttendeeGuestStatusChangedWithUserId(uint32_t userId, bool isGuest)
{
    if (auto panel = managers::plistMgr())
        panel->webinarAttendeeGuestStatusChangedWithUserId(userId, isGuest);
}
