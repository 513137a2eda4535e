#pragma once

#include <cstdint>

#include "business/QorConfRecords.h"
#include "qorlib/QorString.h"

// One participant of the running meeting. Implemented by the business layer;
// never deleted through this interface.
class IQorUser {
public:
    using QorString = Qor::CStringT<char>;

    virtual int Reserved_0() { return 0; }                          // 0
    virtual int Reserved_1() { return 0; }                          // 1
    virtual int Reserved_2() { return 0; }                          // 2
    virtual int Reserved_3() { return 0; }                          // 3
    virtual int Reserved_4() { return 0; }                          // 4
    virtual int Reserved_5() { return 0; }                          // 5
    virtual int Reserved_6() { return 0; }                          // 6
    virtual int Reserved_7() { return 0; }                          // 7
    virtual int Reserved_8() { return 0; }                          // 8
    virtual int Reserved_9() { return 0; }                          // 9
    virtual int Reserved_10() { return 0; }                         // 10
    virtual int Reserved_11() { return 0; }                         // 11
    // Capability bits (0x01: can be given remote control).
    virtual uint32_t GetCapabilities() = 0;                         // 12
    virtual int Reserved_13() { return 0; }                         // 13
    virtual uint32_t GetUserId() = 0;                               // 14
    virtual int Reserved_15() { return 0; }                         // 15
    // How the user takes part in audio; null when unknown.
    virtual const QorAudioStatus_s* GetAudioStatus() = 0;           // 16
    // The user's video; null when unknown.
    virtual const QorVideoStatus_s* GetVideoStatus() = 0;           // 17
    // What the user shares; null when unknown.
    virtual const QorShareStatus_s* GetShareStatus() = 0;           // 18
    virtual int Reserved_19() { return 0; }                         // 19
    virtual const QorString& GetScreenName() = 0;                   // 20
    virtual int Reserved_21() { return 0; }                         // 21
    // Where the user's tile goes in the tile lists (above 5: after the others).
    virtual uint32_t GetVideoOrderLevel() = 0;                      // 22
    virtual int Reserved_23() { return 0; }                         // 23
    // The large picture's local path; empty when there is none.
    virtual const QorString& GetBigPicturePath() = 0;            // 24
    virtual const QorString& GetPicturePath() = 0;               // 25
    virtual bool IsPictureDownloaded() = 0;                      // 26
    virtual int Reserved_27() { return 0; }                         // 27
    // A user the participant lists never show.
    virtual bool IsHiddenUser() = 0;                                // 28
    // Joined by telephone only.
    virtual bool IsPureCallInUser() = 0;                         // 29
    // A room system (H.323 or SIP).
    virtual bool IsH323User() = 0;                               // 30
    virtual int Reserved_31() { return 0; }                         // 31
    virtual bool IsViewOnlyAttendee() = 0;                          // 32
    // A view-only attendee the host allows to talk.
    virtual bool IsTempTalkAllowed() = 0;                           // 33
    // 0 for a person; another value for a user the meeting makes up.
    virtual int32_t GetUserType() = 0;                              // 34
    virtual int Reserved_35() { return 0; }                         // 35
    // The host allows the user to record.
    virtual bool IsRecordingAllowed() = 0;                          // 36
    virtual bool IsGuest() = 0;                                     // 37
    virtual bool IsHost() = 0;                                      // 38
    virtual bool IsCoHost() = 0;                                    // 39
    virtual bool IsHostOrCoHost() = 0;                              // 40
    virtual int Reserved_41() { return 0; }                         // 41
    virtual bool CanRecord() = 0;                                   // 42
    virtual int Reserved_43() { return 0; }                         // 43
    // Not 0 while the user is in the waiting room or on hold.
    virtual int32_t GetSilentModeState() = 0;                       // 44
    virtual bool IsRecording() = 0;                                 // 45
    virtual int Reserved_46() { return 0; }                         // 46
    virtual int Reserved_47() { return 0; }                         // 47
    virtual int Reserved_48() { return 0; }                         // 48
    // The user's account id; empty for a guest.
    virtual const QorString& GetVelaId() = 0;                       // 49
    virtual int Reserved_50() { return 0; }                         // 50
    virtual int Reserved_51() { return 0; }                         // 51
    virtual int Reserved_52() { return 0; }                         // 52
    virtual int Reserved_53() { return 0; }                         // 53
    virtual int Reserved_54() { return 0; }                         // 54
    virtual uint32_t GetAttendeeId() = 0;                           // 55
    virtual bool IsHandRaised() = 0;                                // 56
    virtual int Reserved_57() { return 0; }                         // 57
    virtual bool CanVideoBeStoppedByHost() = 0;                     // 58
    virtual bool CanVideoBeStartedByHost() = 0;                     // 59
    virtual int Reserved_60() { return 0; }                         // 60
    virtual bool IsSupportAutoShare() = 0;                          // 61
    // Supports the automatic restart command.
    virtual bool IsSupportAutoReboot() = 0;                         // 62
    virtual int Reserved_63() { return 0; }                         // 63
    virtual int Reserved_64() { return 0; }                         // 64
    virtual int Reserved_65() { return 0; }                         // 65
    // The user may be put into the waiting room or on hold.
    virtual bool IsSilentModeEnabled() = 0;                         // 66
    virtual int Reserved_67() { return 0; }                         // 67
    virtual int Reserved_68() { return 0; }                         // 68
    // The user's messaging id; empty when none.
    virtual QorString GetJID() = 0;                                 // 69
    virtual int Reserved_70() { return 0; }                         // 70
    virtual bool IsInBreakoutRoom() = 0;                            // 71
    // The user types the closed captions.
    virtual bool IsCCEditor() = 0;                                  // 72
    // The client's capability bits (0x800 breakout rooms, 0x40000 moving
    // between open rooms).
    virtual uint32_t GetClientCapabilities() = 0;                    // 73
    // The user's unique identifier across the main session and the rooms.
    virtual QorString GetUserGUID() = 0;                             // 74
    // What changed in the last update (bit 0: the display name).
    virtual uint32_t GetUpdateFlags() = 0;                           // 75
    virtual int Reserved_76() { return 0; }                          // 76
    virtual int Reserved_77() { return 0; }                          // 77
    virtual int Reserved_78() { return 0; }                          // 78
    virtual int Reserved_79() { return 0; }                          // 79
    // The text that names the user's avatar in the avatar cache.
    virtual const QorString& GetUserIdentifier() = 0;                // 80
    // A motorised stand is attached to the user's camera.
    virtual bool IsKubiDevice() = 0;                                 // 81
    // The user's camera is offered for control by its own rule.
    virtual bool IsCameraControlFlagSet() = 0;                       // 82
    // The user sends the computer's sound to the meeting.
    virtual bool IsSharingComputerAudio() = 0;                       // 83
    // When the hand went up relative to the others' (smaller: earlier).
    virtual uint32_t GetRaiseHandOrder() = 0;                        // 84
    // The user moderates a breakout room.
    virtual bool IsModerator() = 0;                                  // 85
    // The user's client can be made co-host.
    virtual bool IsCoHostSupported() = 0;                            // 86
    // The user's client can type closed captions.
    virtual bool IsCCSupported() = 0;                                // 87
    // The number that ties the user's telephone to the user.
    virtual uint32_t GetParticipantId() = 0;                         // 88
    // The user keeps the meeting window in front (attention tracking).
    virtual bool IsAttentive() = 0;                                  // 89
    // The nonverbal feedback the user gives (0 none, 1 hand ... 10 away).
    virtual int32_t GetFeedback() = 0;                               // 90
    // The user co-hosts the breakout rooms (a second co-host flag, consulted
    // during breakout sessions).
    virtual bool IsBOCoHost() = 0;                                   // 91
    // The user's client can receive files sent in the meeting chat.
    virtual bool IsFileTransferSupported() = 0;                      // 92

protected:
    IQorUser() = default;
    IQorUser(const IQorUser&) = default;
    IQorUser& operator=(const IQorUser&) = default;
    ~IQorUser() = default;
};
