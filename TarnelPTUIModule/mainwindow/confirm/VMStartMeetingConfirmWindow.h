#pragma once

#include <memory>

#include "base/Subscriptions.h"
#include "ui/Window.h"

// The borderless window of the start-meeting confirmation. Escape closes it
// through its controller without an answer. While it is the child of another
// window it keeps its centre on that window's centre: when the parent is
// resized and after each pass of the run loop (where its layout happens);
// without a parent it stays centred on the screen.
class VMStartMeetingConfirmWindow : public ui::Window {
public:
    static std::shared_ptr<VMStartMeetingConfirmWindow> create(const ui::Rect& contentRect);

    bool canBecomeKeyWindow() const override { return true; }
    void cancelOperation() override;
    // Puts the window's centre on its parent's centre (on the screen's
    // without a parent).
    void centerOnParent();

protected:
    explicit VMStartMeetingConfirmWindow(const ui::Rect& contentRect);

private:
    void observeParent();

    base::Subscriptions m_subscriptions;
};
