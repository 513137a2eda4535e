#pragma once

#include <cstdint>
#include <memory>

#include "base/Object.h"
#include "ui/Forward.h"

class VMFitMgr;
class VMRemoteControlMgr;
class VMShareCameraMgr;
class VPShareSelectWindowController;

// The share manager: starting, stopping and choosing screen shares.
//
// Not built yet: what the meeting window and its geometry ask are declared,
// answering NO or null and doing nothing; nothing creates it.
class VMShareMgr : public base::Object {
public:
    // Whether the user shares a screen on which the meeting's own windows may show.
    virtual bool isEnableShareVelaWindows() const { return false; }
    // Screen sharing is off for the local user.
    virtual bool isScreenShareDisabled() const { return false; }
    // Mouse moves of the whole session.
    virtual void receiveCGEvent(const ui::Event& /*event*/) { }
    // The screen the local share fits; null when none.
    virtual std::shared_ptr<ui::Screen> getFITScreen() const { return nullptr; }
    // The manager of a shared camera; null when none.
    virtual std::shared_ptr<VMShareCameraMgr> shareCameraMgr() const { return nullptr; }
    virtual std::shared_ptr<VMRemoteControlMgr> getRemoteControlMgr() const { return nullptr; }
    virtual void shareDefaultMonitor() { }
    virtual void showSelectShareWindow() { }
    virtual void closeSelectShareWindow() { }
    virtual bool isSelectShareWindowShowing() const { return false; }
    // How many shares are being received.
    virtual int32_t getShareSourceCount() const { return 0; }
    // The fit manager (status window and floating toolbar); null while none exists.
    virtual std::shared_ptr<VMFitMgr> getFitMgr() const { return nullptr; }
    virtual void shareCaptureChanged() { }
    virtual void resetFitLocationIfNeeded() { }
    // The user left full screen by hand.
    virtual void setIsManualExitFullscreen(bool /*manual*/) { }
    virtual void windowDidBecomeKey(const ui::WindowRef& /*window*/) { }
    virtual void windowDidResignKey(const ui::WindowRef& /*window*/) { }
    virtual void updateIsManualExitMaxWinowFlagByWindow(const ui::WindowRef& /*window*/) { }
    // Approves a request to control this computer (type 1 desktop, 2 an
    // application, 3 a restart).
    virtual void prepareStartShareWithRequestUserId(int32_t /*userId*/, int /*type*/) { }
    virtual void setShareSettingType(int32_t /*type*/) { }
    virtual int32_t getShareSettingType() const { return 0; }
    // The sharing status bar over the shared screen (the fit manager's status window); null while none shows.
    virtual ui::WindowRef sharingStatusWindow() const { return nullptr; }
    virtual void updateShareSettingWindow() { }
    virtual void stopShare() { }
    virtual std::shared_ptr<VPShareSelectWindowController> selectShareMgr() const { return nullptr; }
    virtual void showSelections(int /*tab*/) { }

    // Ends what the manager shows and watches; the UI manager calls it at teardown.
    virtual void cleanUp() { }
    // Asked by the toolbar's share options arrow.
    virtual bool isMultiShareDisabled() const { return false; }
    virtual void showShareSettingWindow() { }

    // Asked by the toolbar's share arrow and share menu.
    virtual void closeShareSettingWindow() { }
    // Sets the type (0 one sharer at a time, 3 several at once) when the user may.
    virtual void checkAndSetShareSettingType(int32_t /*type*/) { }

    // The second window's placement and status bar (second window manager).
    virtual std::shared_ptr<ui::Screen> getSharedScreen() const { return nullptr; }
    virtual void hideFitBar() { }

    // Asked by the toolbar controller's notices: the floating toolbar shows
    // for a notice, and refreshes its badges.
    virtual void showFitBarForNotify() { }
    virtual void updateBadge() { }

protected:
    VMShareMgr() = default;
};
