#pragma once

#include "sharing/VMFitStatusView.h"
#include "ui/Window.h"

// The window of the sharing status bar.
//
// Not built yet: only the flag the meeting window's geometry asks is
// declared, answering NO; nothing creates the window.
class VMFitStatusWindow : public ui::Window {
public:
    // Whether the status window must stay attached to the shared window.
    virtual bool isNeedAttachShareWnd() const { return false; }
    virtual std::shared_ptr<VMFitStatusView> statusView() const { return nullptr; }

protected:
    using ui::Window::Window;
};
