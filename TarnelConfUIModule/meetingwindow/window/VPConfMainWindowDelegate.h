#pragma once

#include <memory>

#include "base/Object.h"
#include "ui/WindowDelegate.h"

class VPConfMainWindow;

// The meeting window's delegate: it passes the window's events to the
// meeting window manager, the thumbnail strip, the share manager and the
// caption window, keeps the window above the layout's minimum while the
// user resizes it, and asks before the window closes.
class VPConfMainWindowDelegate : public base::Object, public ui::WindowDelegate {
public:
    static std::shared_ptr<VPConfMainWindowDelegate> create();
    ~VPConfMainWindowDelegate() override;

    std::shared_ptr<VPConfMainWindow> selfWindow() const { return m_selfWindow.lock(); }
    void setSelfWindow(const std::shared_ptr<VPConfMainWindow>& window) { m_selfWindow = window; }
    // NO only while the window changes its own style and frame for the
    // module's own full screen, so that those changes reach no one.
    bool shouldRelayoutOnResize() const { return m_shouldRelayoutOnResize; }
    void setShouldRelayoutOnResize(bool relayout) { m_shouldRelayoutOnResize = relayout; }
    void cleanUp();

    bool windowShouldClose(ui::Window& window) override;
    ui::Size willUseFullScreenContentSize(ui::Window& window, ui::Size proposedSize) override;
    ui::Size windowWillResize(ui::Window& window, ui::Size proposedFrameSize) override;
    void windowWillEnterFullScreen(ui::Window& window) override;
    void windowDidEnterFullScreen(ui::Window& window) override;
    void windowWillExitFullScreen(ui::Window& window) override;
    void windowDidExitFullScreen(ui::Window& window) override;
    void windowDidBecomeKey(ui::Window& window) override;
    void windowDidResignKey(ui::Window& window) override;
    void windowWillMove(ui::Window& window) override;
    void windowDidMove(ui::Window& window) override;
    void windowDidResize(ui::Window& window) override;
    void windowDidDeminiaturize(ui::Window& window) override;
    void windowDidChangeScreen(ui::Window& window) override;

protected:
    VPConfMainWindowDelegate() = default;

private:
    std::weak_ptr<VPConfMainWindow> m_selfWindow;
    bool m_shouldRelayoutOnResize { true };
};
