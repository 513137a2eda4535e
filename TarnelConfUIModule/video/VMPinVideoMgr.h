#pragma once

#include <cstdint>
#include <memory>

#include "base/Object.h"

class IQorVideoAPI;

// Pins (locks) a participant's video as the big video of the meeting window
// or of the second-screen window, undoes pins, keeps the two-person
// click-to-switch mode (my video and the peer's swap places) and wraps the
// spotlight operations. Who is pinned or spotlighted lives in the business
// layer and is read there every time; only the click-to-switch flag is kept.
//
// The operations are virtual so that a test can put a manager of its own in
// the UI manager's place.
class VMPinVideoMgr : public base::Object {
public:
    static std::shared_ptr<VMPinVideoMgr> create();

    // Whether pinning is possible at all in this meeting.
    virtual bool canPinVideo() const;
    virtual bool canPinVideoByUserId(uint32_t userId) const;
    virtual bool canPinVideoOnAuxWindow() const;
    // Whether a pin goes to the floating thumbnail strip's video.
    virtual bool canPinVideoOnFloatUserList() const;
    // 1 when a pin goes to the floating video, else 0.
    int32_t getCurrentPinFocusWndType() const { return canPinVideoOnFloatUserList() ? 1 : 0; }

    virtual void pinToFocusWnd(uint32_t userId);
    virtual void pinToAuxWnd(uint32_t userId);
    // Clears the meeting window's pinned video.
    virtual void unpinFoucsWnd();
    // Clears the second-screen window's pinned video (dual-monitor mode only).
    virtual void unpinAuxWnd();

    // Two-person click-to-switch mode.
    virtual void calcDoubleClickToSwitchStatus();
    virtual bool canDoubleClickToSwitch() const;
    virtual int32_t calcPinType() const;
    virtual bool isInClick2SwitchMode() const { return canDoubleClickToSwitch() && m_bIsClick2SwitchMode; }
    // YES leaves the mode; NO flips it when two people may switch.
    virtual void clickToSwitch(bool reset);
    // The participant the thumbnail shows for `userId`: never the one in
    // the big view of a two-person meeting.
    virtual uint32_t getRealThumbnailVideoUserId(uint32_t userId) const;

    virtual bool isSelectedUser(uint32_t userId) const;
    virtual bool isSecSelectedUser(uint32_t userId) const;
    virtual bool hasPinUserOnMainWnd() const;
    virtual void showUnlockBtnOnMainWnd(bool show);
    virtual void showUnlockBtnOnAuxWnd(bool show);
    virtual void updateUnlockBtnOnAuxWnd();

    virtual void spotlightUser(uint32_t userId);
    virtual void cancelSpotlightUser(uint32_t userId);
    virtual bool isUserSpotlighted(uint32_t userId) const;

protected:
    VMPinVideoMgr() = default;

private:
    static IQorVideoAPI* videoApi();
    static int32_t participantCount();
    bool isThumbnailStripFloating() const;
    bool mayPinWhileSharing() const;
    int32_t dualModePinType(int32_t floating) const;
    int32_t singleWindowPinType(int32_t count, int32_t floating) const;
    void afterPinInMainWindow(uint32_t userId, bool wasGallery, int32_t count);
    void showPinnedVideoInsteadOfShare();
    void refreshAfterSwitch();

    bool m_bIsClick2SwitchMode { false };
};
