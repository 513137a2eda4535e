#pragma once

#include <memory>

#include "base/Object.h"
#include "ui/WindowDelegate.h"

class VMMeetingAuxWindow;

// The second window's delegate: it passes the window's events to the second
// window manager, the window's sharing status bar, the share manager and the
// thumbnail strip, keeps the window at or above its minimum size, and asks
// before the window closes.
class VMMeetingAuxWindowDelegate : public base::Object, public ui::WindowDelegate {
public:
    static std::shared_ptr<VMMeetingAuxWindowDelegate> create();
    ~VMMeetingAuxWindowDelegate() override;

    std::shared_ptr<VMMeetingAuxWindow> selfWindow() const { return m_selfWindow.lock(); }
    void setSelfWindow(const std::shared_ptr<VMMeetingAuxWindow>& window) { m_selfWindow = window; }
    void cleanUp() { m_selfWindow.reset(); }

    bool windowShouldClose(ui::Window& window) override;
    void windowWillEnterFullScreen(ui::Window& window) override;
    void windowDidEnterFullScreen(ui::Window& window) override;
    void windowWillExitFullScreen(ui::Window& window) override;
    void windowDidExitFullScreen(ui::Window& window) override;
    void windowDidMove(ui::Window& window) override;
    ui::Size windowWillResize(ui::Window& window, ui::Size proposedFrameSize) override;
    void windowDidResize(ui::Window& window) override;
    void windowDidBecomeKey(ui::Window& window) override;
    void windowDidResignKey(ui::Window& window) override;
    void windowDidDeminiaturize(ui::Window& window) override;

protected:
    VMMeetingAuxWindowDelegate() = default;

private:
    void updateStatusBarPosition() const;

    std::weak_ptr<VMMeetingAuxWindow> m_selfWindow;
};
