#pragma once

#include <memory>
#include <string>

#include "base/Object.h"
#include "ui/Geometry.h"

// The chat windows' small tooltip window: a borderless window that shows a
// short text at a point of the screen, its arrow placed for that screen.
//
// Not built yet: nothing makes the shared window (sharedController answers
// nil unless one was put in place), so the tips it would show are not shown.
class VMChatToolTipWindowCtrl : public base::Object {
public:
    // The shared tooltip window; nil while there is none.
    static VMChatToolTipWindowCtrl* sharedController();
    // Puts a controller in the shared place (null empties it), for the code
    // that makes it and for tests.
    static void setSharedController(std::shared_ptr<VMChatToolTipWindowCtrl> controller);

    // Shows the text at that point of the screen of its window.
    virtual void showWindowAtPoint(ui::Point /*screenPoint*/, const std::string& /*text*/) { }
    // Its window is on screen.
    virtual bool isWindowVisible() { return false; }
    virtual void closeWindow() { }

protected:
    VMChatToolTipWindowCtrl() = default;
};
