#pragma once

#include <functional>

#include "base/Subscriptions.h"
#include "ui/Control.h"

// What a held button does once it has been held for a while (a keypad key's
// "+", the delete key's clearing): started on the mouse down, the action runs
// after the delay in the default, modal-panel and event-tracking modes, so it
// fires while the mouse is held; the button's release cancels it.
class VMSIPHoldAction {
public:
    void start(double delay, std::function<void()> action)
    {
        m_pending.cancelAll();
        m_pending.afterDelay(delay, std::move(action),
                             { base::kDefaultRunLoopMode, base::kModalPanelRunLoopMode, base::kEventTrackingRunLoopMode });
    }
    // The button no longer shows pressed: it was released.
    void cancelIfReleased(const ui::Control& button)
    {
        if (!button.isHighlighted())
            m_pending.cancelAll();
    }
    void cancel() { m_pending.cancelAll(); }

private:
    base::Subscriptions m_pending;
};
