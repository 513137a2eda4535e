#pragma once

#include <cstdint>
#include <memory>

#include "core/VPViewController.h"
#include "ui/Geometry.h"

class VPConfButtonContainer;
class VPConfToolbarView;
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
    // Has the button container hide its unpin button.
    virtual void hideUnlockButton() { }
    // The indicator button container; null while none exists.
    virtual std::shared_ptr<VPConfButtonContainer> buttonContainer() const { return nullptr; }
    // The invite window (or the locked-meeting alert).
    virtual void onShowInvite() { }
    // The toolbar's view; null while none exists.
    virtual std::shared_ptr<VPConfToolbarView> toolbarView() const { return nullptr; }
    virtual void updateHandButton(bool /*relayout*/) { }
    virtual void updateParticipantButton(bool /*relayout*/) { }
    virtual void onUserUpdated() { }
    virtual void updateHost() { }
    virtual void userJoinById(uint32_t /*userId*/) { }
    virtual void userLeftById(uint32_t /*userId*/) { }
    virtual void updateAudioButton(bool enable) { (void)enable; }

    virtual ui::ViewRef topbarView() const { return nullptr; }
    virtual ui::ViewRef buttonContainerView() const { return nullptr; }
    virtual std::shared_ptr<VPConfToolbarTipsMgr> tipsMgr() const { return nullptr; }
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
