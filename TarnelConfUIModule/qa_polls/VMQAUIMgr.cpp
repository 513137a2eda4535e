/*
 * Builds and tears down the link between the Q&A component and the Q&A window, and carries the
 * user's actions on to the component. Creation makes the sink, hands it to the component as a raw
 * pointer and then makes the window controller; the destructor takes that pointer back before the
 * sink goes. Window calls are passed to the controller and lapse when there is none. Requests go
 * out one way: their results are dropped, and new items reach the window through the sink's
 * events.
 */
#include "qa_polls/VMQAUIMgr.h"

#include <cctype>

#include "VCommonUI/VMUtil.h"
#include "base/NotificationCenter.h"
#include "business/IVelaQAComponent.h"
#include "core/ConfText.h"
#include "core/VMConfHelper.h"
#include "qa_polls/VMQAUISink.h"
#include "qa_polls/VMQAWindowController.h"
#include "ui/Window.h"

VMQAUIMgr::VMQAUIMgr() = default;

// Construction takes two steps because initUI calls shared_from_this, which needs a shared_ptr
// that already owns the object; inside the constructor there would be no owner yet.
std::shared_ptr<VMQAUIMgr> VMQAUIMgr::create()
{
    std::shared_ptr<VMQAUIMgr> manager(new VMQAUIMgr());
    manager->init();
    return manager;
}

void VMQAUIMgr::init()
{
    initUI();
    // The lambda holds a bare this, so the subscription must not outlive the manager; cleanUp
    // cancels it.
    m_subscriptions.observe("Noti_QA_Webinar_Need_Register", nullptr, [this](const base::Notification& notification) {
        webinarNeedRegisterNotification(notification.object().intValue());
    });
}

void VMQAUIMgr::initUI()
{
    // The sink is made even when there is no component to register it with; the destructor takes
    // its presence as the sign that initUI ran.
    m_sink = std::make_unique<VMQAUISink>(this);
    if (auto* qa = VMConfHelper::getQAComponent())
        qa->SetEventSink(m_sink.get());
    m_qaWindowController = VMQAWindowController::initWithQAMgr(std::static_pointer_cast<VMQAUIMgr>(shared_from_this()));
}

VMQAUIMgr::~VMQAUIMgr()
{
    if (!m_sink)
        return;
    // Unregister first, then free: the component was given a raw pointer, and an event arriving
    // after the reset would reach a destroyed sink.
    if (auto* qa = VMConfHelper::getQAComponent())
        qa->SetEventSink(nullptr);
    m_sink.reset();
}

void VMQAUIMgr::cleanUp()
{
    // Notifications stop before the controller goes. Events from the still registered sink then
    // find a null controller, skip the window and still reach the toolbars and the other
    // neighbours.
    m_subscriptions.cancelAll();
    if (m_qaWindowController) {
        m_qaWindowController->cleanUp();
        m_qaWindowController = nullptr;
    }
}

void VMQAUIMgr::setQaWindowController(std::shared_ptr<VMQAWindowController> controller)
{
    m_qaWindowController = std::move(controller);
}

// ---- The window ----

void VMQAUIMgr::showQAWindow()
{
    // The local copy keeps the controller alive through the whole sequence, even if a call below
    // ends in cleanUp or a replacement.
    auto controller = m_qaWindowController;
    if (!controller)
        return;
    controller->updateNoQuestionTextField();
    if (!controller->needUpdateTabView())
        controller->setTabView(isWebinarAttendee());
    controller->updateUI();
    if (auto window = controller->window()) {
        window->setLevel(VMUtil::getFloatingWindowLevel());
        window->recalculateKeyViewLoop();
    }
    controller->showWindow();
    // An attendee's question input starts collapsed.
    if (auto window = controller->window(); window && isWebinarAttendee())
        window->makeFirstResponder(nullptr);
    controller->setStartTyping(true);
    // Everything is marked read before the buttons refresh, so they update against the new state.
    markAllQAReaded();
    refreshQAButtons();
}

void VMQAUIMgr::closeQAWindow()
{
    if (m_qaWindowController)
        m_qaWindowController->close();
}

bool VMQAUIMgr::isQAWindowVisible() const
{
    auto window = m_qaWindowController ? m_qaWindowController->window() : nullptr;
    return window && window->isVisible();
}

void VMQAUIMgr::updateQAUI()
{
    if (m_qaWindowController)
        m_qaWindowController->updateUI();
}

void VMQAUIMgr::resortAllQuestion()
{
    if (m_qaWindowController)
        m_qaWindowController->resortAllQuestion();
}

void VMQAUIMgr::becomeHost()
{
    if (m_qaWindowController)
        m_qaWindowController->becomeHost();
}

void VMQAUIMgr::loseHost()
{
    if (m_qaWindowController)
        m_qaWindowController->loseHost();
}

void VMQAUIMgr::markAllQAReaded()
{
    if (auto* qa = VMConfHelper::getQAComponent())
        qa->MarkAllAsRead();
}

// ---- Requests ----
// A refused question or answer is not retried: the window has already
// cleared its input, and nothing shows until the component reports one.

void VMQAUIMgr::sendQuestionWithText(const std::optional<std::string>& text, const std::optional<std::string>& destId, bool isAnonymously)
{
    auto* qa = VMConfHelper::getQAComponent();
    if (!text || !qa)
        return;
    // Receives the new question's id, which is not needed here: the sink's event brings the id
    // again when the question is to be shown.
    Qor::CStringT<char> questionId;
    qa->AddQuestion(Qor::CStringT<char>(*text), confTextOf(destId), isAnonymously, questionId);
}

void VMQAUIMgr::sendAnswerWithText(const std::optional<std::string>& text, const std::optional<std::string>& questionId,
                                   const std::optional<std::string>& destId)
{
    auto* qa = VMConfHelper::getQAComponent();
    if (!text || !questionId || !qa)
        return;
    Qor::CStringT<char> answerId;
    qa->AddAnswer(Qor::CStringT<char>(*questionId), Qor::CStringT<char>(*text), confTextOf(destId), answerId);
}

namespace {

// Sends one question request; nothing without an id or a component.
void requestOnQuestion(const std::string& questionId, bool (IVelaQAComponent::*request)(const Qor::CStringT<char>&))
{
    auto* qa = VMConfHelper::getQAComponent();
    // The member pointer names the request, so the five callers below share one guard. With "q7",
    // dismissQuestionWithQuestionId ends up calling qa->DismissQuestion("q7"); with an empty id
    // nothing is sent.
    if (!questionId.empty() && qa)
        (qa->*request)(Qor::CStringT<char>(questionId));
}

} // namespace

void VMQAUIMgr::startLivingReplyWithQuesionId(const std::string& questionId)
{
    requestOnQuestion(questionId, &IVelaQAComponent::StartLivingReply);
}

void VMQAUIMgr::endLivingReplyWithQuestionId(const std::string& questionId)
{
    requestOnQuestion(questionId, &IVelaQAComponent::EndLivingReply);
}

void VMQAUIMgr::dismissQuestionWithQuestionId(const std::string& questionId)
{
    requestOnQuestion(questionId, &IVelaQAComponent::DismissQuestion);
}

void VMQAUIMgr::reopenQuestionWithQuestionId(const std::string& questionId)
{
    requestOnQuestion(questionId, &IVelaQAComponent::ReopenQuestion);
}

void VMQAUIMgr::markQuestionAsAnsweredWithId(const std::string& questionId)
{
    requestOnQuestion(questionId, &IVelaQAComponent::MarkQuestionAsAnswered);
}
