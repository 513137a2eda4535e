#pragma once

#include <memory>
#include <string>

#include "ui/Forward.h"
#include "ui/Geometry.h"
#include "ui/WindowController.h"

class VMChatToolTipView;

// The chat's arrow tooltip, one per process: a dark one-line label whose
// small arrow points down at a point of the screen, moved sideways so that
// it stays on that screen. The chat file items show it over a shared file's
// remove mark, the custom emoji their short notices; each caller attaches
// the window to its own window if it wants, and closes it itself.
class VMChatToolTipWindowCtrl : public ui::WindowController {
public:
    static constexpr double kWindowHeight = 36;
    // The box is this much wider than its text.
    static constexpr double kHorizontalPadding = 40;
    // The arrow's tip lies this far below the window.
    static constexpr double kArrowHeight = 6;

    // Made on first use; a test may put its own in the shared place (null
    // has the next call make a fresh one).
    static VMChatToolTipWindowCtrl* sharedController();
    static void setSharedController(std::shared_ptr<VMChatToolTipWindowCtrl> controller);
    static std::shared_ptr<VMChatToolTipWindowCtrl> create();

    // Shows the text with its arrow at the point (screen coordinates), kept
    // on the screen given, else on the window's screen; an empty text shows
    // nothing.
    virtual void showWindowAtPoint(ui::Point screenPoint, const std::string& text, const std::shared_ptr<ui::Screen>& screen);
    virtual void showWindowAtPoint(ui::Point screenPoint, const std::string& text);
    virtual bool isWindowVisible();
    // What callers do to close it: off its parent window, then closed.
    virtual void closeWindow();

    std::shared_ptr<VMChatToolTipView> toolTipView() const { return m_view; }

protected:
    VMChatToolTipWindowCtrl() = default;
    void init();

private:
    std::shared_ptr<VMChatToolTipView> m_view;
};
