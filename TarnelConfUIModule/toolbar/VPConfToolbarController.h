#pragma once

#include <memory>

#include "core/VPViewController.h"
#include "ui/Geometry.h"

class VPConfButtonContainer;
class VPConfToolbarTipsMgr;

// The controller of the meeting toolbar and the top bar.
//
// Not built yet: its base size, the top bar's frame and what the meeting
// window manager asks of it are declared, answering null, NO or the zero
// rectangle and doing nothing; nothing creates it.
class VPConfToolbarController : public VPViewController {
public:
    // 880 x 40.
    static ui::Size getBaseViewSize() { return { 880, 40 }; }

    // The frame of the top bar view; the zero rectangle while it is hidden.
    virtual ui::Rect getTopViewRect() const { return {}; }
    virtual void updateUI() { }
    virtual void hideAllTips() { }
    virtual void updateAudioButton(bool enable) { (void)enable; }
    // Refreshes the video button; YES lays the toolbar out again.
    virtual void updateVideoButton(bool relayout) { (void)relayout; }
    virtual void updateUIWhenSowOrHideMyselfVideo() { }
    virtual void onSwitchWallViewMode() { }
    virtual void windowWillEnterFullScreen() { }
    virtual void windowDidEnterFullScreen() { }
    virtual void windowWillExitFullScreen() { }
    virtual void windowDidExitFullScreen() { }
    virtual void closeVideoOptionMenu() { }
    virtual void onShowInvite() { }

    virtual ui::ViewRef topbarView() const { return nullptr; }
    virtual ui::ViewRef buttonContainerView() const { return nullptr; }
    virtual std::shared_ptr<VPConfToolbarTipsMgr> tipsMgr() const { return nullptr; }
    // The indicator buttons beside the toolbar.
    virtual std::shared_ptr<VPConfButtonContainer> buttonContainer() const { return nullptr; }
    // The frame of the button for users without video, in the button
    // container's coordinates.
    virtual ui::Rect getNoVideUserButtonFrame() const { return {}; }
    virtual bool isToolbarHidden() const { return false; }
    // Has the top bar view update itself.
    virtual void updateTopbarUI() { }
    virtual void onConfReady() { }
    virtual void mainWindowWillShow() { }
    virtual void mainWindowDidShow() { }
    virtual void mainWindowWillHide() { }
    virtual void closeAllMenu() { }
    virtual void onSwitchSilentMode(bool /*toSilent*/) { }
    virtual void onSwitchMinimalVideoMode(bool /*minimal*/) { }
    virtual void windowWillMove() { }
    virtual void windowDidMove() { }
    virtual void windowWillResize(const ui::WindowRef& /*window*/, ui::Size /*size*/) { }
    virtual void windowDidResize(ui::Size /*contentSize*/) { }

protected:
    VPConfToolbarController() = default;
};
