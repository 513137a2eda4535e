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
    // Whether the status window shows and hides with the meeting toolbar
    // (asked by the toolbar's ticker while annotating; with the sharing
    // status bar; until then NO).
    virtual bool isStatusWndSyncWithToolbar() const { return false; }
    // A new share another user started, announced on this window's bar
    // (sharing hub).
    virtual void showNewViewShareTipByUserId(uint32_t /*userId*/) { }

protected:
    using ui::Window::Window;
};
