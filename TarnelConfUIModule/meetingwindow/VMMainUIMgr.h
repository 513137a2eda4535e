#pragma once

#include <cstdint>
#include <memory>

#include "base/Object.h"
#include "ui/Geometry.h"

namespace ui {
class Screen;
class Window;
}
class VMSidePanelMgr;
class VPHCWindowController;
class VPConfToolbarController;

// The meeting window's manager: it builds the meeting window, decides what
// the window shows and which view modes apply, and owns the controllers of
// everything inside it.
//
// Not built yet: only what the meeting window's geometry asks of it is
// declared. Its flags answer NO, its objects null and its rectangles the zero
// rectangle; nothing creates it, so the UI manager hands out none.
class VMMainUIMgr : public base::Object {
public:
    virtual bool isFullScreen() const { return false; }
    virtual bool isWallViewMode() const { return false; }
    virtual bool shouldShowSidePanel() const { return false; }
    virtual bool isShowSharingWithSplitView() const { return false; }
    // Both answer whether a received share shows in the window.
    virtual bool isRecievingSharing() const { return false; }
    virtual bool isWindowShowingSharing() const { return false; }

    virtual std::shared_ptr<VMSidePanelMgr> sidePanelMgr() const { return nullptr; }
    virtual std::shared_ptr<VPConfToolbarController> toolbarController() const { return nullptr; }
    virtual std::shared_ptr<ui::Window> confWindow() const { return nullptr; }
    virtual std::shared_ptr<ui::Screen> getWindowScreen() const { return nullptr; }

    // The gallery's part of `rect` while share and gallery show side by side.
    virtual ui::Rect getWallViewInSplitModeRectWithRect(const ui::Rect& /*rect*/) const { return {}; }
    virtual ui::Rect getNoVideUserButtonRectInMainView() const { return {}; }

    // The frames the views have now.
    virtual ui::Rect getMainViewCurrentRect() const { return {}; }
    virtual ui::Rect getToolbarViewCurrentRect() const { return {}; }
    virtual ui::Rect getTopbarViewCurrentRect() const { return {}; }
    virtual ui::Rect getButtonContainerViewCurrentRect() const { return {}; }
    virtual ui::Rect getActiveViewCurrentRect() const { return {}; }
    virtual ui::Rect getSharingViewCurrentRect() const { return {}; }
    virtual ui::Rect getWallViewCurrentRect() const { return {}; }
    virtual ui::Rect getInfoViewCurrentRect() const { return {}; }
    virtual ui::Rect getQuickStartViewCurrentRect() const { return {}; }
    virtual std::shared_ptr<VPHCWindowController> plistMgr() const { return nullptr; }
    virtual void updateAttendeeVideoLayoutMode(int32_t mode) { (void)mode; }
    virtual void updateMainWindowContent() { }
    virtual void preLeavingMeeting() { }
    virtual bool isMinimalVideoMode() const { return false; }
    virtual bool isSidePanelShow() const { return false; }
    virtual void windowWillEnterFullScreen() { }
    virtual void windowDidEnterFullScreen() { }
    virtual void windowWillExitFullScreen() { }
    virtual void windowDidExitFullScreen() { }

protected:
    VMMainUIMgr() = default;
};
