#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"
#include "ui/Geometry.h"

class VPConfMainWindow;

// Switches the meeting window in and out of full screen: the system's
// full-screen mode, or the module's own, which covers the window's screen and
// afterwards restores its title and frame. The mode is chosen per call by the
// query helper's useOwnFullScreenMode. The meeting window is always the main
// UI manager's.
class VPConfFullscreenWindowMgr : public base::Object {
public:
    static std::shared_ptr<VPConfFullscreenWindowMgr> create();

    virtual void toggleFullScreen();
    bool isInFullscreen() const;
    void toggleLionFullScreen();
    // The own mode; the window's first responder stays what it was.
    void toggleSnowLeopardFullScreen();
    void enterSnowLeopardFullScreen();
    void exiteSnowLeopardFullScreen();
    void windowWillEnterFullScreen();
    void windowDidEnterFullScreen();
    void windowWillExitFullScreen();
    void windowDidExitFullScreen();
    // Saves the title and the frame (less a shown side panel), then covers the screen.
    void updateWindow2Fullscreen();
    void updateWindow2Normal();
    virtual void cleanup() { m_snowLeaportWindowTitle = std::nullopt; }

    const std::optional<std::string>& snowLeaportWindowTitle() const { return m_snowLeaportWindowTitle; }
    void setSnowLeaportWindowTitle(std::optional<std::string> title) { m_snowLeaportWindowTitle = std::move(title); }
    const ui::Rect& normalFrame() const { return m_normalFrame; }

protected:
    VPConfFullscreenWindowMgr() = default;

private:
    static std::shared_ptr<VPConfMainWindow> meetingWindow();

    std::optional<std::string> m_snowLeaportWindowTitle;
    ui::Rect m_normalFrame;
};
