#pragma once

#include <memory>
#include <string>

#include "base/Object.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"

// The toolbar's tip windows.
//
// Not built yet: what the meeting window, the alerts and the tip windows
// ask of it is declared, answering the zero rectangle and doing nothing;
// nothing creates it.
class VPConfToolbarTipsMgr : public base::Object {
public:
    virtual void closeAllManualCloseTip() { }
    // Moves the tip windows to their buttons' places.
    virtual void updateWindowTipPosition() { }
    virtual void windowDidEnterFullScreen() { }
    virtual void windowWillExitFullScreen() { }
    virtual void windowDidExitFullScreen() { }
    virtual void hideFullScreenTip() { }
    virtual bool isTipWindowExist() const { return false; }
    virtual void hideAudioTip() { }
    virtual void cleanup() { }
    // Shows the queued tip after the one that ended.
    virtual void showNextTip() { }
    virtual void closeTipWithString(const std::string& /*text*/) { }
    virtual void hideShareScreenTip() { }
    // A tip the user closes.
    virtual void showManualCloseTip(const std::string& /*text*/, const std::shared_ptr<ui::Font>& /*font*/, const std::shared_ptr<ui::Screen>& /*screen*/) { }
    virtual void tipWindowShouldCloseWithWindow(const ui::WindowRef& /*window*/) { }
    // The frame of the last visible manual-close tip; the zero rectangle when none.
    virtual ui::Rect getLastManualCloseTipWndFrame() const { return {}; }
    // A tip in a font on a screen (null: the meeting window's).
    virtual void showWithTip(const std::string& /*text*/, const std::shared_ptr<ui::Font>& /*font*/, const std::shared_ptr<ui::Screen>& /*screen*/) { }
    // Asked by the toolbar view's clicks and its phone-call notice.
    virtual void removeIndicatorTipWithTag(long /*tag*/) { }
    virtual void showCannotJoinAudioTipInToolBar() { }
    virtual void hideCannotJoinAudioTipInToolBar() { }

protected:
    VPConfToolbarTipsMgr() = default;
};
