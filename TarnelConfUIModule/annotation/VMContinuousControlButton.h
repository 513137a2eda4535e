#pragma once

#include <cstdint>
#include <memory>

#include "base/Dispatch.h"
#include "toolbar/VMComImageButton.h"

// A press-and-hold image button: the press sends its action in the start
// phase, a repeating timer sends it in the continue phase while the button is
// held, and the release sends it in the stop phase. The target reads the
// phase back from the button (`actionType`).
class VMContinuousControlButton : public VMComImageButton {
public:
    enum Phase : int32_t { Start = 0, Continue = 1, Stop = 2 };

    static std::shared_ptr<VMContinuousControlButton> create(const ui::Rect& frame = {});
    ~VMContinuousControlButton() override;

    int32_t actionType() const { return m_actionType; }
    void setActionType(int32_t type) { m_actionType = type; }
    bool isPressing() const { return m_isPressing; }
    bool isTimerRunning() const { return m_timer != nullptr; }

    // A press ends an earlier one still timing (with a stop), then starts:
    // the start phase now, the continue phase at each tick of the timer.
    void mouseDown(const ui::Event& event) override;
    // Wherever the pointer is, the press ends.
    void mouseUp(const ui::Event& event) override;
    // Ends a press: the timer stops and the stop phase goes out.
    void stopAction();

    void onActionStart() { sendPhase(Start); }
    void onActionContinue() { sendPhase(Continue); }
    void onActionStop() { sendPhase(Stop); }
    void startControllerTimer();
    void stopControllerTimer();
    void resendTargetAction() { onActionContinue(); }
    // Ends a press without a stop phase and drops the target and action.
    void cleanUp() override;

protected:
    explicit VMContinuousControlButton(const ui::Rect& frame) : VMComImageButton(frame) { }

private:
    void sendPhase(int32_t phase);

    std::shared_ptr<base::dispatch::TimerSource> m_timer;
    int32_t m_actionType { Start };
    bool m_isPressing { false };
};
