#pragma once

#include <cstdint>

// What the floating video manager's decisions read of the meeting, taken
// together so that the decisions themselves are plain functions of it:
// whether floating video is wanted, whether the talking line takes the
// video's place, and which window type is shown for a requested one.
struct VMFloatingMeetingFacts {
    // ---- What keeps floating video away whatever else holds ----
    bool minimalMode { false };
    bool respondsEvents { true };
    bool splitView { false };
    bool floatingDisabled { false };

    // ---- The meeting's windows and shares ----
    bool dual { false };
    bool mainFullScreen { false };
    bool mainGallery { false };
    bool secondFullScreen { false };
    bool secondGallery { false };
    bool secondGalleryForSentShare { false };
    bool sending { false };
    // Sending while the meeting's own windows are part of the share.
    bool ownWindowsShared { false };
    bool receiving { false };
    bool receivingInSecond { false };
    bool receivingInMain { false };

    // ---- The meeting ----
    bool noVideoMeeting { false };
    bool viewOnly { false };
    bool thirdPartyTelephone { false };
    bool projector { false };
    bool videosShowable { true };
    // Participants not held in the waiting room.
    int64_t present { 0 };
    // Every user in the meeting, as the user helper counts them.
    int32_t userCount { 0 };
    // Users of the video list, counted up to two.
    int32_t videoUsersUpToTwo { 0 };

    // The facts of the running meeting; each reads NO or 0 when its source
    // is missing.
    static VMFloatingMeetingFacts ofMeeting();

    bool wantsFloating() const;
    bool wantsTalkingLine() const;
    // The type shown in place of `requested` (see VMFloatingVideoType).
    int32_t typeFor(int32_t requested) const;

private:
    bool refused() const;
    bool plainSend() const { return sending && !ownWindowsShared; }
    bool wantsFloatingOnOneScreen(bool talking) const;
    bool wantsFloatingOnTwoScreens(bool talking) const;
};
