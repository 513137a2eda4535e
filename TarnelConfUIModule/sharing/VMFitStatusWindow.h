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
    // Shown again as a child of its meeting window (the remote-control
    // manager, when the control privilege comes or goes).
    virtual void showAsChildWnd() { }

    // Asked by the received-share view: its tips (switch to original size,
    // switch to fit to window, follow the presenter's pointer) and whether
    // the presenter's pointer is followed by scrolling (NO until the status
    // bar is built).
    virtual void hideNewViewShareTip() { }
    virtual void showSwitchToOriginalSizeTip() { }
    virtual void hideSwitchToOriginalSizeTip() { }
    virtual void showSwitchToFitToWindowTip() { }
    virtual void hideSwitchToFitToWindowTip() { }
    virtual void showTipForFollowPresenterPointer() { }
    virtual bool isSupportCursorFollow() const { return false; }
    virtual bool isMouseFollowingByAutoScrollingDisabled() const { return false; }
    virtual void setMouseFollowingByAutoScrollingDisabled(bool /*disabled*/) { }

protected:
    using ui::Window::Window;
};
