/*
 * A button that repeats its action while held: a press sends the start phase, a timer resends at
 * the conference's interval, and release sends the stop phase. The phase is left in m_actionType
 * for the action's receiver to read. m_isPressing lets a press end once, whether by mouseUp or by
 * stopAction from outside.
 */
#include "annotation/VMContinuousControlButton.h"

#include "base/RunLoop.h"
#include "core/VPConfHelper.h"

namespace {

constexpr double kTimerLeeway = 0.001;
constexpr int32_t kDefaultContinueIntervalMS = 330;

double continueInterval()
{
    // Milliseconds to seconds: the default 330 gives 0.33.
    const auto* helper = VPConfHelper::sharedConfHelper();
    return (helper ? helper->getFECCContinueIntervalInMS() : kDefaultContinueIntervalMS) / 1000.0;
}

} // namespace

std::shared_ptr<VMContinuousControlButton> VMContinuousControlButton::create(const ui::Rect& frame)
{
    std::shared_ptr<VMContinuousControlButton> button(new VMContinuousControlButton(frame));
    button->setImagePosition(ui::ImagePosition::ImageOnly);
    return button;
}

VMContinuousControlButton::~VMContinuousControlButton()
{
    if (auto* loop = base::RunLoop::main())
        loop->cancelPerforms(this);
}

void VMContinuousControlButton::mouseDown(const ui::Event&)
{
    m_isPressing = true;
    // A timer left from a press that never saw its release is ended with a stop first, so that
    // starts and stops stay paired.
    if (m_timer) {
        stopControllerTimer();
        onActionStop();
    }
    setHighlighted(true);
    onActionStart();
    startControllerTimer();
}

void VMContinuousControlButton::mouseUp(const ui::Event&) { stopAction(); }

void VMContinuousControlButton::stopAction()
{
    if (!m_isPressing)
        return;
    m_isPressing = false;
    setHighlighted(false);
    stopControllerTimer();
    onActionStop();
}

// The tick holds the button while the timer exists; stopping the timer lets
// it go.
void VMContinuousControlButton::startControllerTimer()
{
    stopControllerTimer();
    auto self = this->self<VMContinuousControlButton>();
    m_timer = base::dispatch::TimerSource::create([self] { self->resendTargetAction(); });
    const double interval = continueInterval();
    // The first tick comes one full interval later, as mouseDown has already sent the start.
    m_timer->setTimer(interval, interval, kTimerLeeway);
    m_timer->resume();
}

void VMContinuousControlButton::stopControllerTimer()
{
    // The member is emptied before the cancel, while the local keeps the timer alive until the
    // call returns.
    if (auto timer = std::exchange(m_timer, nullptr))
        timer->cancel();
}

// Ends a press silently: pending delayed stops are cancelled and no stop phase is sent.
void VMContinuousControlButton::cleanUp()
{
    if (auto* loop = base::RunLoop::main())
        loop->cancelPerforms(this);
    VMComImageButton::cleanUp();
    m_isPressing = false;
    setHighlighted(false);
    stopControllerTimer();
}

void VMContinuousControlButton::sendPhase(int32_t phase)
{
    // Set before the action goes out, because the receiver reads it during the call.
    m_actionType = phase;
    if (hasAction())
        sendAction();
}
