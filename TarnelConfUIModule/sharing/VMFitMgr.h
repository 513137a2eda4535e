#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Object.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"

// The share manager's fit manager: the sharing status window and the
// floating sharing toolbar.
//
// Not built yet: what the notification hub tells it is declared and does
// nothing; nothing creates it.
class VMFitMgr : public base::Object {
public:
    virtual void updateUI() { }
    virtual void updateAudio() { }
    virtual void updateVideo() { }
    virtual void updateTimeClockStatus() { }
    virtual void userJoinById(uint32_t /*userId*/) { }
    virtual void userLeftById(uint32_t /*userId*/) { }
    virtual void screenResolutionDidChanged() { }
    virtual void onActiveSpaceChanged() { }
    virtual void annotationWhiteboardWindowStateChanged() { }
    virtual void tipWindowShouldCloseWithWindow(const ui::WindowRef& /*window*/) { }
    // For the toolbar's tips manager: the floating toolbar's window and its
    // audio option button in screen coordinates (zero without the window).
    virtual ui::WindowRef toolbarWindow() const { return nullptr; }
    virtual ui::Rect audioOptionButtonFrame() const { return {}; }

    // Asked by the toolbar controller's notices: the floating toolbar's Chat
    // and Participants flashes (0 ends one) and the host role.
    virtual void flashChatButtonWithTimerTicket(int32_t /*ticket*/) { }
    virtual void flashParticipantButtonWithTimerTicket(int32_t /*ticket*/) { }
    virtual void becomeHost() { }
    virtual void loseHost() { }
    // Asked by the UI manager: the floating toolbar stays shown (YES) or
    // hides by itself again (with the floating toolbar; until then nothing).
    virtual void updateToolbarShowing(bool /*alwaysShow*/) { }

    // What the sharing hub and the sending controller ask: the screen of the
    // status bar, showing and hiding the floating toolbar, its place, its
    // badge, the pause of the local share, and the status window.
    virtual std::shared_ptr<ui::Screen> getFITScreen() const { return nullptr; }
    virtual void showToolbarWindow() { }
    virtual void showToolbarWindowForNotify() { }
    virtual void hideToolbarWindow() { }
    virtual void resetFitLocationIfNeeded() { }
    virtual void updateBadge() { }
    virtual void tryUpdateFitbarLocation() { }
    virtual void sendingSharePausedWithReason(int32_t /*reason*/) { }
    virtual void sendingShareResumed() { }
    virtual ui::WindowRef statusWindow() const { return nullptr; }
    virtual void cleanUp() { }
    // Asked by the caption manager while sending a share: the caption tips of
    // the floating toolbar ("Closed Caption is available", the typist's assignment).
    virtual void onCCFirstMsgReceived() { }
    virtual void showCCTip(const std::string& /*tip*/) { }
    virtual void hideCCTip() { }
    // Asked by the record and live-stream managers: the floating toolbar's
    // recording and live-stream marks.
    virtual void showRecordingIndicator() { }
    virtual void hideRecordingIndicator() { }
    virtual void updateLiveStreamIndicator() { }

    // Asked by the sharing status bars: the pause of the local share (the
    // answer; `paused` takes the query's flag), the reason the sending
    // controller gave, docking, the floating toolbar's slide requests, the
    // drags of a bar and the keyboard focus moving between the two panels.
    virtual bool isSendingSharePaused(bool* /*paused*/) const { return false; }
    virtual int32_t sendingSharePausedReason() const { return 0; }
    virtual bool isDocked() const { return false; }
    virtual void onToggleDock() { }
    virtual bool isToolbarShowing() const { return false; }
    virtual void requestShowToolbarAnimate() { }
    virtual void requestHideToolbarAnimate() { }
    virtual void windowWillStartDrag() { }
    virtual void windowIsDraging() { }
    virtual void windowIsDraging(const ui::WindowRef& /*statusWindow*/) { }
    virtual void windowDidEndDagged() { }
    virtual void switchFromPreviousKeyWindow(const ui::WindowRef& /*window*/, bool /*reverseOrder*/) { }

protected:
    VMFitMgr() = default;
};
