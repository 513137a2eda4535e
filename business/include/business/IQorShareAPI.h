#pragma once

#include <cstdint>

#include "business/Forward.h"

class IQorShareEventSink;

// Who controls the local user's share: the viewer and whether that viewer
// controls it now.
struct ShareRemoteControlStatus_s {
    uint32_t viewerId { 0 };
    bool controlling { false };
};

// One user's shared screen or window as the conference module describes it.
// Never deleted through this interface.
class IQorShareSource {
public:
    virtual int Reserved_0() { return 0; }                          // 0
    virtual int Reserved_1() { return 0; }                          // 1
    // The sending user.
    virtual uint32_t GetUserId() = 0;                               // 2
    // 1 window, 2 screen, 3 whiteboard, ... 10 computer sound only.
    virtual int32_t GetSharingType() = 0;                           // 3
    // The user holding the remote-control privilege; 0 when nobody does.
    virtual uint32_t GetRemoteControlPrivilegeHolder() = 0;         // 4
    // 1 while content is shown.
    virtual int32_t GetContentState() = 0;                          // 5
    // Whether viewers may follow the sender's pointer.
    virtual bool IsCursorFollowSupported() = 0;                     // 6
    virtual int Reserved_7() { return 0; }                          // 7
    virtual int Reserved_8() { return 0; }                          // 8
    virtual int Reserved_9() { return 0; }                          // 9
    virtual int Reserved_10() { return 0; }                         // 10
    virtual int Reserved_11() { return 0; }                         // 11
    virtual int Reserved_12() { return 0; }                         // 12
    virtual int Reserved_13() { return 0; }                         // 13
    virtual int Reserved_14() { return 0; }                         // 14
    virtual int Reserved_15() { return 0; }                         // 15
    // Status: answers a result and writes a 32-bit value to `state`. A result
    // with a non-zero low byte means this client receives the source; result 0
    // with a non-zero value marks the source as ready to be shown.
    virtual bool IsReceivingFromSource(int32_t* state) = 0;         // 16

protected:
    IQorShareSource() = default;
    IQorShareSource(const IQorShareSource&) = default;
    IQorShareSource& operator=(const IQorShareSource&) = default;
    ~IQorShareSource() = default;
};

// Screen sharing in the running meeting: sending, receiving, rendering and
// remote control. Implemented by the business layer; never deleted through
// this interface.
class IQorShareAPI {
public:
    virtual int Reserved_0() { return 0; }                          // 0
    virtual int Reserved_1() { return 0; }                          // 1
    // The sink of the share events; null removes it.
    virtual int SetEventSink(IQorShareEventSink* sink) = 0;         // 2
    // Who may share: 0 one at a time, only the host takes over; 1 host only;
    // 2 one at a time, anyone takes over; 3 several at once.
    virtual int SetShareSettingType(int32_t type) = 0;              // 3
    virtual int32_t GetShareSettingType() = 0;                      // 4
    // 1 while the local share starts, 2 while the local user is sending.
    virtual int32_t GetShareStatus() = 0;                           // 5
    virtual bool IsSenderSupportAnnotation(uint32_t sourceId) = 0;  // 6
    // The error of the last start that failed.
    virtual int32_t GetLastError() = 0;                             // 7
    // Non-zero when the share started.
    virtual int32_t StartShare(int32_t reserved) = 0;               // 8
    virtual int StopShare() = 0;                                    // 9
    // What the local share captures (a display, a window or 0); 0 when refused.
    virtual int32_t SetCaptureTarget(int64_t sharingType, int64_t targetId, bool restartAnnotation) = 0; // 10
    // Fills the share's media statistics record; answers 1 when it was filled.
    virtual int32_t GetStatisticInfo(void* record, uint32_t size) = 0; // 11
    // Fills two local stream records of that user for the share.
    virtual void GetUserStreamInfo(uint32_t userId, void* record, void* second) = 0; // 12
    virtual int Reserved_13() { return 0; }                         // 13
    virtual int Reserved_14() { return 0; }                         // 14
    // The active share source: the user whose share is shown; 0 for none.
    virtual uint32_t GetSharingUserId() = 0;                        // 15
    // Non-zero when windows can be filtered from the capture.
    virtual int32_t GetCaptureFilterGate() = 0;                     // 16
    // Only the active share is shown, whatever the number of sharers.
    virtual bool IsSingleShareDisplay() = 0;                        // 17
    // Who controls the local share; null when unknown.
    virtual const ShareRemoteControlStatus_s* GetMyShareRemoteControlStatus() = 0; // 18
    // Width in the low 16 bits, height in the high 16; 0 or all bits set: unknown.
    virtual uint32_t GetShareContentSize(uint32_t sourceId) = 0;    // 19
    // The number of received share sources (the local share excluded).
    virtual int32_t IsReceivingShare() = 0;                         // 20
    // A received share source by index; null out of range.
    virtual IQorShareSource* GetShareSourceAt(int32_t index) = 0;   // 21
    // Null when the user shares nothing.
    virtual IQorShareSource* GetShareSourceByUserId(int32_t userId) = 0; // 22
    virtual int FilterWindowFromCapture(uint32_t windowNumber, bool filter) = 0; // 23
    virtual int PrepareDirectShare(int32_t value) = 0;              // 24
    // The user who gets control as soon as the local share starts.
    virtual int SetAutoShareController(uint32_t userId) = 0;        // 25
    virtual int SetRenderViewFocus(void* renderView, bool focused) = 0; // 26
    // Render views of received shares.
    virtual int Subscribe(void* renderView, uint32_t sourceId, int32_t on) = 0; // 27
    // Non-zero when every subscription uses source id 1.
    virtual int32_t IsSourceOneSubscription() = 0;                  // 28
    virtual int SetFrameRateLevel(void* renderView, uint8_t level) = 0; // 29
    virtual int DestroyRender(void* renderView) = 0;                // 30
    virtual int SetViewSize(void* renderView, int32_t x, int32_t y, int32_t width, int32_t height, int32_t flags) = 0; // 31
    virtual int ExcludeOwnWindowsFromCapture(bool exclude) = 0;     // 32
    virtual int SetVisibleContent(void* renderView, int32_t x, int32_t y, int32_t width, int32_t height, int32_t flags) = 0; // 33
    virtual int SetViewMode(void* renderView, int32_t mode1, int32_t mode2) = 0; // 34
    virtual int NotifyRemoteControlEnded(void* renderView) = 0;     // 35
    virtual int NotifyRemoteControlStarted(void* renderView) = 0;   // 36
    // Video-clip optimisation and computer sound with the local share.
    virtual int EnableVideoShare(bool videoShare, bool audioShare) = 0; // 37
    virtual int PauseShare() = 0;                                   // 38
    virtual int ResumeShare() = 0;                                  // 39
    virtual bool IsVideoShareEnabled() = 0;                         // 40
    // Computer sound shared alone.
    virtual int StartPureComputerAudioShare() = 0;                  // 41
    virtual int StopPureComputerAudioShare() = 0;                   // 42
    virtual int RequestStopPureComputerAudioShare(uint32_t userId) = 0; // 43
    // An input event over a controlled share, for the sending computer.
    virtual int SendRemoteControlInput(void* renderView, int32_t kind, void* event, int32_t reserved) = 0; // 44
    virtual int Reserved_45() { return 0; }                         // 45
    // Sends the own screen at the display's full (retina) resolution.
    virtual int SetRetinaShare(bool retina) = 0;                     // 46
    virtual int Reserved_47() { return 0; }                         // 47
    // Sharing the computer's sound is allowed in this meeting.
    virtual bool IsComputerAudioShareEnabled() = 0;                 // 48
    virtual int Reserved_49() { return 0; }                         // 49
    virtual int Reserved_50() { return 0; }                         // 50
    // Whether the local share is paused; also written to `paused`.
    virtual bool IsSharePaused(uint8_t* paused) = 0;                // 51
    virtual int Reserved_52() { return 0; }                         // 52
    virtual int Reserved_53() { return 0; }                         // 53
    virtual int Reserved_54() { return 0; }                         // 54
    virtual int Reserved_55() { return 0; }                         // 55
    virtual int Reserved_56() { return 0; }                         // 56
    virtual int Reserved_57() { return 0; }                         // 57
    virtual int Reserved_58() { return 0; }                         // 58
    virtual int Reserved_59() { return 0; }                         // 59
    virtual int Reserved_60() { return 0; }                         // 60
    virtual int Reserved_61() { return 0; }                         // 61
    virtual int Reserved_62() { return 0; }                         // 62
    virtual int Reserved_63() { return 0; }                         // 63
    virtual int Reserved_64() { return 0; }                         // 64
    virtual int Reserved_65() { return 0; }                         // 65
    virtual int Reserved_66() { return 0; }                         // 66
    virtual int Reserved_67() { return 0; }                         // 67
    virtual int Reserved_68() { return 0; }                         // 68
    virtual int Reserved_69() { return 0; }                         // 69
    virtual int Reserved_70() { return 0; }                         // 70
    virtual int Reserved_71() { return 0; }                         // 71
    virtual int Reserved_72() { return 0; }                         // 72
    virtual int Reserved_73() { return 0; }                         // 73
    virtual int Reserved_74() { return 0; }                         // 74
    virtual int Reserved_75() { return 0; }                         // 75
    virtual int Reserved_76() { return 0; }                         // 76
    virtual int Reserved_77() { return 0; }                         // 77
    virtual int Reserved_78() { return 0; }                         // 78
    virtual int Reserved_79() { return 0; }                         // 79
    virtual int Reserved_80() { return 0; }                         // 80
    virtual int Reserved_81() { return 0; }                         // 81
    virtual int Reserved_82() { return 0; }                         // 82
    virtual int Reserved_83() { return 0; }                         // 83
    virtual int Reserved_84() { return 0; }                         // 84
    virtual int Reserved_85() { return 0; }                         // 85
    virtual int Reserved_86() { return 0; }                         // 86
    virtual int Reserved_87() { return 0; }                         // 87
    virtual int Reserved_88() { return 0; }                         // 88
    virtual int Reserved_89() { return 0; }                         // 89
    virtual int Reserved_90() { return 0; }                         // 90
    virtual int Reserved_91() { return 0; }                         // 91
    virtual int Reserved_92() { return 0; }                         // 92
    // Remote control of shares.
    virtual bool IsControlRequestAccepted(uint32_t sourceId) = 0;   // 93
    virtual int SetAutoAcceptRemoteControl(bool accept) = 0;        // 94
    virtual bool IsAutoAcceptRemoteControl() = 0;                   // 95
    // 2 to control, 0 to view.
    virtual int ConfigureRenderForRemoteControl(void* renderView, int32_t mode) = 0; // 96
    virtual int EndRemoteControlInput(void* renderView) = 0;        // 97
    virtual int32_t IsSomeoneControllingMyShare() = 0;              // 98
    // Whether the user controls the sharer's screen.
    virtual bool IsRemoteController(uint32_t userId) = 0;           // 99
    virtual int RequestRemoteControl(uint32_t sourceId) = 0;        // 100
    virtual int DeclineRemoteControlRequest(uint32_t userId) = 0;   // 101
    virtual int AssignRemoteControlPrivilege(uint32_t sourceId, uint32_t userId, bool allow) = 0; // 102
    virtual int GrabRemoteControl(uint32_t sourceId, uint32_t userId, int32_t grab) = 0; // 103
    virtual bool HasRemoteControlPrivilege(uint32_t sourceId, uint32_t userId) = 0; // 104
    virtual bool IsSomeoneControlling(uint32_t sourceId) = 0;       // 105
    virtual bool IsUserControlling(uint32_t sourceId, uint32_t userId) = 0; // 106
    virtual int Reserved_107() { return 0; }                        // 107
    virtual int Reserved_108() { return 0; }                        // 108
    virtual int Reserved_109() { return 0; }                        // 109
    virtual int Reserved_110() { return 0; }                        // 110
    virtual int Reserved_111() { return 0; }                        // 111
    virtual int Reserved_112() { return 0; }                        // 112
    virtual int Reserved_113() { return 0; }                        // 113
    virtual int Reserved_114() { return 0; }                        // 114
    // Computer sound is sent with the local share.
    virtual bool IsSendingComputerAudio() = 0;                      // 115
    virtual bool IsReceivingComputerAudio() = 0;                    // 116
    // The user sharing computer sound only; 0 for none.
    virtual uint32_t GetPureComputerAudioSharingUserId() = 0;       // 117
    // Whether viewers may not draw on the local user's share, and setting it.
    virtual bool IsAttendeeAnnotateLocked() = 0;                    // 118
    virtual void SetAttendeeAnnotateLocked(bool locked) = 0;        // 119

protected:
    IQorShareAPI() = default;
    IQorShareAPI(const IQorShareAPI&) = default;
    IQorShareAPI& operator=(const IQorShareAPI&) = default;
    ~IQorShareAPI() = default;
};
