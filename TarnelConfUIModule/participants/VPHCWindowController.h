#pragma once

#include <cstdint>
#include <memory>

#include "base/Object.h"
#include "ui/Forward.h"

// The participants window and panel, held by the meeting window's manager.
//
// Not built yet: only what the in-meeting sink asks is declared, doing nothing
// and answering NO; the UI manager holds none, so the calls reach nothing.
class VPHCWindowController : public base::Object {
public:
    virtual void userRenameWithId(uint32_t userId) { (void)userId; }
    virtual void updatePanelistItemUI(uint32_t userId) { (void)userId; }
    virtual void userFeedbackDidCleanedUp() { }
    virtual void onConfReady() { }
    virtual void close() { }
    // Promotes a webinar attendee to panelist.
    virtual void onMakePanelistById(int32_t /*userId*/) { }
    virtual void cleanUp() { }
    // The list's view shows (docked or in its window); the separate window shows.
    virtual bool isPlistViewShowing() const { return false; }
    virtual bool isPlistWindowShowing() const { return false; }
    // The list's own window; null while it has none.
    virtual ui::WindowRef window() const { return nullptr; }
    virtual void updateUI() { }
    virtual void resetSearchField() { }
    // Puts the list view into `superview` (its own window's content view).
    virtual void moveViewToSuperView(const ui::ViewRef& /*superview*/) { }
    virtual void showWindow() { }
    // The list became visible, docked or in its window.
    virtual void plistViewDidVisible() { }
    // What the notification hub tells the participants list.
    virtual void meetingLocked() { }
    virtual void meetingUnlocked() { }
    virtual void updateLowAllHandButton() { }
    virtual void onPanelistUserUpdate(uint32_t /*userId*/) { }
    virtual void hostChangedWithId(uint32_t /*userId*/) { }
    virtual void coHostChangedWithId(uint32_t /*userId*/) { }
    virtual void userRaiseHandWithId(uint32_t /*userId*/) { }
    virtual void userLowerHandWithId(uint32_t /*userId*/) { }
    virtual void muteAllStatusChangedWithResult(int32_t /*result*/) { }
    virtual void onUserAvatarUpdate(uint32_t /*userId*/) { }
    virtual void viewOnlyTelephoneUserCountChanged() { }
    virtual void viewOnlyUserCountChanged() { }
    virtual void userJoinById(uint32_t /*userId*/) { }
    virtual void userLeftById(uint32_t /*userId*/) { }
    virtual void updateAllUsersData(bool /*listShowing*/) { }
    virtual void userFeedbackChangedById(uint32_t /*userId*/) { }
    virtual void activeSpeakerChanged() { }
    virtual void shareLocked() { }
    virtual void shareUnlocked() { }
    // Refreshes the inattention icons of every row.
    virtual void updateAllAttentionTrack() { }
    // Lowers that participant's hand (VMConfBaseVideoView).
    virtual void onLowerHandForUser(uint32_t /*userId*/) { }
    // Refreshes that participant's audio icon in the list (the audio manager).
    virtual void updateUserAudioStatusById(uint32_t /*userId*/) { }

    // Asked by the toolbar controller's notices: tabs, the host role and the
    // claim-host button.
    virtual void updateTabBar() { }
    virtual void becomeHost() { }
    virtual void loseHost() { }
    virtual void showClaimHostButton() { }
    virtual void hideClaimHostButton() { }

protected:
    VPHCWindowController() = default;
};
