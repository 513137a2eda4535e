#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/Control.h"
#include "ui/Geometry.h"
#include "ui/Window.h"

class VPConfMainWindowDelegate;

// The meeting window: titled, resizable, with a minimum size. Its green and
// minimise buttons go to the meeting's own full-screen and minimal-video
// handling, Escape leaves full screen, and its delegate passes the window's
// events to the meeting window manager.
class VPConfMainWindow : public ui::Window {
public:
    static constexpr uint32_t kNormalStyle = 15;
    static constexpr ui::Size kMinSize { 650, 510 };

    // Builds the window, hidden, with its delegate.
    static std::shared_ptr<VPConfMainWindow> initWindow();
    ~VPConfMainWindow() override;

    void setMainWindowFirstRunFrame();
    ui::Rect getContentRect() const;
    // Centred at the top of the main screen, at the base content size.
    ui::Rect getNormalWindowViewRect() const;
    ui::Rect getNormalWindowRect() const;
    // The size of the layout manager's first-run main view for the meeting
    // window; the zero size without a layout manager.
    static ui::Size getBaseContentSize();
    static uint32_t getNormalWindowStyle() { return kNormalStyle; }
    static uint32_t getLeopardFullscreenStyle() { return 0; }

    bool canBecomeKeyWindow() const override { return true; }
    bool acceptsMouseMovedEvents() const override { return true; }
    bool acceptsFirstResponder() override { return true; }
    // Marks the meeting's own control windows for the views that test it.
    bool isControlWindow() const { return true; }

    bool isFullScreen() const;
    bool isWindowShowingVideo() const;
    bool isWindowShowingSharing() const;
    // The meeting's full screen (views of the window call it on a double click).
    void toggleMeetingFullScreen();
    void enableFullscreen(bool enable);

    // Escape.
    void cancelOperation() override;
    void onFullscreenClicked();
    void onMinimizedButtonClicked();
    void redirectFullscreenButtonAction();
    void redirectVideoMinimizeButtonAction();
    // The former action of the minimise button, saved when it was redirected.
    const ui::Control::Action& videoMinmizedButtonAction() const { return m_videoMinmizedButtonAction; }

    // The module's own borderless full-screen mode.
    void updateWindow2Fullscreen();
    // No title: the empty title.
    void updateWindow2NormalWithTitle(const std::optional<std::string>& title, const ui::Rect& frame);
    void updateWindowFrameWhenResolutionChanged();

    void onConfReady();
    ui::ViewRef getTitleBarView() const;
    ui::WindowRef getTitleBarWindow() const;

    void becomeKeyWindow() override;
    void resignKeyWindow() override;
    void orderOut() override;
    void removeChildWindows();
    const std::shared_ptr<VPConfMainWindowDelegate>& wndDelegate() const { return m_wndDelegate; }
    void cleanUp();

    // The touch bar: the meeting's shared one unless another was set (the
    // waiting room's); only where the system has touch bars is it refreshed
    // (when it is the shared one) or rebuilt.
    virtual void updateTouchBar();
    virtual void reloadTouchBar();
    std::shared_ptr<ui::TouchBar> touchBar();
    void setTouchBar(std::shared_ptr<ui::TouchBar> bar) { m_touchBar = std::move(bar); }
    std::shared_ptr<ui::TouchBar> makeTouchBar();

protected:
    using ui::Window::Window;

private:
    void setUpWindow();
    void setRelayoutOnResize(bool relayout);

    std::shared_ptr<VPConfMainWindowDelegate> m_wndDelegate;
    ui::Control::Action m_videoMinmizedButtonAction;
    std::shared_ptr<ui::TouchBar> m_touchBar;
};
