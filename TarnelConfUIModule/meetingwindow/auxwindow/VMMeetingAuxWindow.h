#pragma once

#include <memory>

#include "ui/Control.h"
#include "ui/Geometry.h"
#include "ui/Window.h"

class VMMeetingAuxWindowDelegate;

// The second-monitor meeting window: it opens centred on a screen other
// than the meeting window's at 880 x 495, takes a full-screen space of its
// own where screens have separate spaces (else it maximises and can show
// over the meeting window's full screen), its minimise button switches the
// meeting to minimal video while the meeting window is hidden, and its
// close button asks to leave the meeting.
class VMMeetingAuxWindow : public ui::Window {
public:
    static constexpr uint32_t kNormalStyle = 15;

    // Builds the window, hidden, with its delegate.
    static std::shared_ptr<VMMeetingAuxWindow> initWindow();
    ~VMMeetingAuxWindow() override;

    static ui::Size getBaseContentSize() { return { 880, 495 }; }
    static uint32_t getNormalWindowStyle() { return kNormalStyle; }
    // The first screen that is not the meeting window's; null with fewer
    // than two screens.
    static std::shared_ptr<ui::Screen> getAuxWindowScreen();
    // The base content size centred on the chosen screen (the main screen
    // when none is chosen).
    static ui::Rect getNormalWindowViewRect();

    void initWindowPara();
    bool enableEnterFullScreen() const;
    // The second window manager's full screen (the window's own buttons and
    // views call it).
    void toggleAuxFullScreen();
    bool isAuxFullScreen() const;
    bool isWindowShowingVideo() const;
    bool isWindowShowingSharing() const { return !isWindowShowingVideo(); }
    bool canBecomeKeyWindow() const override { return true; }
    bool acceptsMouseMovedEvents() const override { return true; }
    bool acceptsFirstResponder() override { return true; }
    bool isControlWindow() const { return false; }
    // Marks the windows whose mouse handling remote control switches.
    void invisibleInSharing() { }

    // Escape.
    void cancelOperation() override;
    void redirectVideoMinimizeButtonAction();
    void onMinimizedButtonClicked();
    void onConfReady() { redirectVideoMinimizeButtonAction(); }
    void update2NormalWindow() { redirectVideoMinimizeButtonAction(); }
    const std::shared_ptr<VMMeetingAuxWindowDelegate>& wndDelegate() const { return m_wndDelegate; }
    void cleanup();

protected:
    using ui::Window::Window;

private:
    void setUpWindow();

    std::shared_ptr<VMMeetingAuxWindowDelegate> m_wndDelegate;
    ui::Control::Action m_videoMinmizedButtonAction;
};
