#pragma once

#include "ui/Forward.h"
#include "ui/Geometry.h"

namespace ui {

// What a window tells its delegate and asks of it. Every method has the
// platform's default answer, so a delegate overrides only what it cares about.
class WindowDelegate {
public:
    virtual ~WindowDelegate() = default;

    virtual bool windowShouldClose(Window&) { return true; }
    virtual void windowWillClose(Window&) { }
    virtual void windowDidBecomeKey(Window&) { }
    virtual void windowDidResignKey(Window&) { }
    virtual void windowDidBecomeMain(Window&) { }
    virtual void windowDidResignMain(Window&) { }
    // A move or resize by the user starts (asked before the frame changes).
    virtual void windowWillMove(Window&) { }
    virtual Size windowWillResize(Window&, Size proposedFrameSize) { return proposedFrameSize; }
    virtual void windowDidMove(Window&) { }
    virtual void windowDidResize(Window&) { }
    virtual void windowDidChangeScreen(Window&) { }
    virtual void windowWillMiniaturize(Window&) { }
    virtual void windowDidMiniaturize(Window&) { }
    virtual void windowDidDeminiaturize(Window&) { }
    virtual Size willUseFullScreenContentSize(Window&, Size proposedSize) { return proposedSize; }
    virtual void windowWillEnterFullScreen(Window&) { }
    virtual void windowDidEnterFullScreen(Window&) { }
    virtual void windowWillExitFullScreen(Window&) { }
    virtual void windowDidExitFullScreen(Window&) { }
    virtual void windowDidFailToEnterFullScreen(Window&) { }
    virtual void windowDidFailToExitFullScreen(Window&) { }
    virtual void windowWillBeginSheet(Window&) { }
    virtual void windowDidEndSheet(Window&) { }
};

} // namespace ui
