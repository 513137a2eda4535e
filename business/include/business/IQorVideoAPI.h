#pragma once

#include <cstdint>
#include <vector>

#include "business/IQorVideoBkgndImageMgr.h"
#include "business/QorConfRecords.h"
#include "business/VirtualBkgndRecords.h"

// The video interface's first table: video control: pins, spotlights,
// cameras and the machine's video performance.
class IQorVideoControlAPI {
public:
    using QorString = Qor::CStringT<char>;

    // Whether the user is pinned in the main window.
    virtual bool IsUserLocked(uint32_t userId) = 0;                 // 0
    // Whether the user is pinned in the second window.
    virtual bool IsUserLockedFor2ndScreen(uint32_t userId) = 0;     // 1
    // A participant is pinned in the main window.
    virtual bool HasLockedUser() = 0;                               // 2
    // Pins the user in the main window (flag 1), or unpins it (0, 0).
    virtual int LockUser(int32_t lock, uint32_t userId) = 0;        // 3
    // The same for the second window.
    virtual int LockUserFor2ndScreen(int32_t lock, uint32_t userId) = 0; // 4
    // The participant pinned in the main window: answered, and written to
    // `selectedUser` when one is pinned.
    virtual uint32_t GetSelectedUser(int32_t& selectedUser) = 0;    // 5
    // The same for the second window.
    virtual uint32_t GetSelectedUserFor2ndScreen(int32_t& selectedUser) = 0; // 6
    // The machine's processor, as the system describes it.
    virtual Qor::CStringT<char> GetProcessorDescription() = 0;      // 7
    // The user whose video the meeting shows as the active one.
    virtual uint32_t GetActiveUserId() = 0;                         // 8
    // Fills the video's media statistics record; answers 1 when it was filled.
    virtual int32_t GetStatisticInfo(void* record, uint32_t size) = 0; // 9
    // Fills two local stream records of that user (kLocalStreamRecordSize each).
    virtual void GetUserStreamInfo(uint32_t userId, void* record, void* second) = 0; // 10
    // Fills the system information record (kSystemInfoRecordSize bytes).
    virtual void GetSystemInfo(void* record) = 0;                   // 11
    // The active video user of the given kind (1: the speaker).
    virtual uint32_t GetActiveVideoID(int32_t kind) = 0;            // 12
    virtual int VideoControlReserved_13() { return 0; }             // 13
    virtual int VideoControlReserved_14() { return 0; }             // 14
    virtual int VideoControlReserved_15() { return 0; }             // 15
    // Lead mode: a participant is spotlighted for everyone.
    virtual bool IsLeadMode() = 0;                                  // 16
    virtual bool IsSpotlightVideo(uint32_t userId) = 0;             // 17
    // Spotlights the user (flag 1) or ends the spotlight (0).
    virtual int SpotlightVideo(int32_t spotlight, uint32_t userId) = 0; // 18
    virtual int VideoControlReserved_19() { return 0; }             // 19
    virtual int VideoControlReserved_20() { return 0; }             // 20
    virtual int VideoControlReserved_21() { return 0; }             // 21
    // Whether the machine is fast enough for video features: the second
    // output answers for dual monitors, the third for virtual backgrounds;
    // an output may be null. Non-zero when the check ran.
    virtual int CheckVideoPerformance(int32_t* level, int32_t* dualMonitor, int32_t* virtualBackground) = 0; // 22
    virtual int VideoControlReserved_23() { return 0; }             // 23
    virtual int VideoControlReserved_24() { return 0; }             // 24
    virtual int VideoControlReserved_25() { return 0; }             // 25
    // Whether the gallery may show 49 videos; the flag says that dual-monitor
    // mode is on with more than one screen.
    virtual bool CanShow49WallView(bool dualMonitorOnMultipleScreens) = 0; // 26
    virtual int VideoControlReserved_27() { return 0; }             // 27
    virtual int VideoControlReserved_28() { return 0; }             // 28
    virtual int VideoControlReserved_29() { return 0; }             // 29
    virtual int VideoControlReserved_30() { return 0; }             // 30
    virtual int VideoControlReserved_31() { return 0; }             // 31
    virtual int VideoControlReserved_32() { return 0; }             // 32
    virtual int VideoControlReserved_33() { return 0; }             // 33
    virtual int VideoControlReserved_34() { return 0; }             // 34
    virtual int VideoControlReserved_35() { return 0; }             // 35
    virtual int VideoControlReserved_36() { return 0; }             // 36
    virtual int VideoControlReserved_37() { return 0; }             // 37
    virtual int VideoControlReserved_38() { return 0; }             // 38
    virtual int VideoControlReserved_39() { return 0; }             // 39
    virtual int VideoControlReserved_40() { return 0; }             // 40
    virtual int VideoControlReserved_41() { return 0; }             // 41
    virtual int VideoControlReserved_42() { return 0; }             // 42
    virtual int VideoControlReserved_43() { return 0; }             // 43
    virtual int VideoControlReserved_44() { return 0; }             // 44
    virtual int VideoControlReserved_45() { return 0; }             // 45
    virtual int VideoControlReserved_46() { return 0; }             // 46
    virtual int VideoControlReserved_47() { return 0; }             // 47
    virtual int VideoControlReserved_48() { return 0; }             // 48
    virtual int VideoControlReserved_49() { return 0; }             // 49
    virtual int VideoControlReserved_50() { return 0; }             // 50
    virtual int VideoControlReserved_51() { return 0; }             // 51
    virtual int VideoControlReserved_52() { return 0; }             // 52
    virtual int VideoControlReserved_53() { return 0; }             // 53
    virtual int VideoControlReserved_54() { return 0; }             // 54
    virtual int VideoControlReserved_55() { return 0; }             // 55
    virtual int VideoControlReserved_56() { return 0; }             // 56
    virtual int VideoControlReserved_57() { return 0; }             // 57
    virtual int VideoControlReserved_58() { return 0; }             // 58
    virtual int VideoControlReserved_59() { return 0; }             // 59
    // The id of the camera in use, written to `deviceId`.
    virtual int GetCurrentCameraID(QorString& deviceId) = 0;        // 60
    // Chooses the camera the user's video and the previews use.
    virtual int SelectCameraDevice(const QorString& deviceId, int32_t flag, const QorString& deviceName,
                                   const QorString& extra, int32_t notify) = 0; // 61
    // Checks again which camera the system offers by default.
    virtual int RecheckDefaultCamera() = 0;                          // 62
    // The captured picture's width / height for a preview view, written to
    // `ratio`; non-zero when it was written.
    virtual int GetCaptureRatio(void* view, float* ratio) = 0;       // 63
    // How a preview shows the own picture: 0 mirrored, 3 not mirrored.
    virtual int SetMirrorMode(void* view, int32_t mode) = 0;         // 64
    // How received video fills its window (3: cropped to it), written to `scale`.
    virtual int GetVideoScale(int32_t* scale) = 0;                   // 65
    virtual int SetVideoScale(int32_t scale) = 0;                    // 66
    // The virtual-background setting in force; the caller copies it at once.
    virtual const QorVirtualBkgndSetting* GetVirtualBkgndSetting() = 0; // 67
    // Keeps a copy of the filled setting.
    virtual int SetVirtualBkgndSetting(const QorVirtualBkgndSetting* setting) = 0; // 68
    // Whether a virtual background is processed in the view's video.
    virtual bool IsVirtualBkgndOn(void* view) = 0;                   // 69
    // Switches the processing of the view's video off or on.
    virtual bool EnableVirtualBkgnd(void* view, bool enable) = 0;    // 70
    // Puts the picture behind the person, keying the colour the layer detects.
    virtual bool ApplyVirtualBkgndWithDetectedColor(void* view, const QorRGBABitmap* bitmap) = 0; // 71
    // The same with the key colour the user picked.
    virtual bool ApplyVirtualBkgndWithPickedColor(void* view, const QorRGBABitmap* bitmap) = 0; // 72
    // Takes the key colour at (x, y), fractions of the view from its top
    // left, and writes it and the picked flag to `key`.
    virtual bool PickVirtualBkgndColor(void* view, const QorRGBABitmap* bitmap, QorVirtualBkgndKey* key, float x,
                                       float y) = 0;                 // 73
    // The images a virtual background can be made of.
    virtual IQorVideoBkgndImageMgr* GetVideoVirtualBkMgr() = 0;      // 74
    virtual int VideoControlReserved_75() { return 0; }             // 75
    virtual int VideoControlReserved_76() { return 0; }             // 76
    virtual int VideoControlReserved_77() { return 0; }             // 77
    virtual int VideoControlReserved_78() { return 0; }             // 78
    virtual int VideoControlReserved_79() { return 0; }             // 79
    virtual int VideoControlReserved_80() { return 0; }             // 80
    virtual int VideoControlReserved_81() { return 0; }             // 81
    virtual int VideoControlReserved_82() { return 0; }             // 82
    virtual int VideoControlReserved_83() { return 0; }             // 83
    virtual int VideoControlReserved_84() { return 0; }             // 84
    virtual int VideoControlReserved_85() { return 0; }             // 85
    virtual int VideoControlReserved_86() { return 0; }             // 86
    virtual int VideoControlReserved_87() { return 0; }             // 87
    virtual int VideoControlReserved_88() { return 0; }             // 88
    virtual int VideoControlReserved_89() { return 0; }             // 89
    virtual int EnableDualMonitor(int32_t enable) = 0;              // 90
    // The cameras; answers their number.
    virtual int32_t GetCameraList(std::vector<QorDeviceInfo_s>& cameras) = 0; // 91
    // The state of far-end camera control of the user's camera (0: none).
    virtual int32_t GetCameraControlState(uint32_t userId) = 0;     // 92
    // Renders one camera of the device list into a view (`kind` 2: a shared
    // camera); YES when it started. Stopping leaves the view's render in place.
    virtual bool StartRenderCamera(void* view, const QorString& deviceId, int32_t kind) = 0; // 93
    virtual int StopRenderCamera(void* view) = 0;                    // 94
    virtual int VideoControlReserved_95() { return 0; }              // 95
    virtual int VideoControlReserved_96() { return 0; }              // 96
    virtual int VideoControlReserved_97() { return 0; }              // 97
    virtual int VideoControlReserved_98() { return 0; }              // 98
    virtual int VideoControlReserved_99() { return 0; }              // 99
    // Non-zero when the user's video can be subscribed.
    virtual int32_t HasVideo(uint32_t userId) = 0;                   // 100
    // Whether two ids show the same video, so nothing needs resubscribing.
    virtual bool IsSameVideoSource(uint32_t userId, uint32_t otherId) = 0; // 101
    // The kind of view the user's video fills (0: no video), written to `type`.
    virtual int32_t GetViewPortType(uint32_t userId, int32_t& type) = 0; // 102
    // Shows the user's video in a view as the active speaker.
    virtual int ShowActiveUserVideo(void* view, uint32_t userId, int32_t height, int32_t width) = 0; // 103
    // Shows the user's video in a gallery or thumbnail tile (`floating` 1 in
    // the floating panel).
    virtual int ShowTileUserVideo(void* view, uint32_t userId, int32_t height, int32_t floating) = 0; // 104
    // Stops the video in a view; `clear` blanks it too.
    virtual int HideVideo(void* view, bool clear) = 0;               // 105
    // Previews a camera (the default one for an empty id); YES while it runs.
    virtual bool StartPreview(void* view, const QorString& deviceId, int32_t mirror, int32_t reserved) = 0; // 106
    virtual int StopPreview(void* view, int32_t reserved) = 0;       // 107
    // Blends a picture over the video of a view: `record` is the 32-byte
    // picture record, copied by the call.
    virtual bool AddPicture(void* view, int32_t slot, const void* record, int32_t length, int32_t show) = 0; // 108
    virtual int RemovePicture(void* view, int32_t slot, int32_t flag) = 0; // 109
    virtual int RedrawVideo(void* view) = 0;                         // 110
    virtual int NotifyRenderSizeChanged(void* view, int32_t kind, int32_t height, int32_t width, int32_t floating) = 0; // 111
    // How the video fills the view (2 or 3).
    virtual int SetAspectMode(void* view, int32_t mode) = 0;         // 112
    // Forgets everything of a view.
    virtual int DestroyRender(void* view) = 0;                       // 113
    // Starts the local camera; YES when it started.
    virtual bool StartMyVideo(int32_t reserved) = 0;                 // 114
    virtual int StopMyVideo(int32_t reserved) = 0;                   // 115
    virtual int32_t GetCameraCount() = 0;                            // 116
    virtual int NotifyCameraListChanged() = 0;                       // 117
    virtual uint32_t GetActiveUserOfMainWindow() = 0;                // 118
    virtual uint32_t GetActiveUserOf2ndScreen() = 0;                 // 119
    // The user whose video is active (`kind` 1: the speaker view's).
    virtual uint32_t GetActiveVideoUser(int32_t kind) = 0;           // 120
    // Far-end camera control: a command to or about another user's camera.
    virtual int SendCameraControlCommand(int32_t command, uint32_t userId, int32_t reserved) = 0; // 121
    // Whether the user's camera is being controlled.
    virtual bool IsCameraInControl(uint32_t userId) = 0;             // 122
    // Switches the local camera (selection 1 with an empty name: the next one).
    virtual int SelectCamera(int32_t selection, const QorString& deviceName) = 0; // 123
    // Made before a camera render's size changes (`kind` 2: a shared camera).
    virtual int PrepareRenderResize(void* view, int32_t kind) = 0;   // 124

protected:
    IQorVideoControlAPI() = default;
    IQorVideoControlAPI(const IQorVideoControlAPI&) = default;
    IQorVideoControlAPI& operator=(const IQorVideoControlAPI&) = default;
    ~IQorVideoControlAPI() = default;
};

// The video interface's second table: the user's video preferences.
class IQorVideoPreferenceAPI {
public:
    virtual int VideoPreferenceReserved_0() { return 0; }           // 0
    virtual int VideoPreferenceReserved_1() { return 0; }           // 1
    virtual int VideoPreferenceReserved_2() { return 0; }           // 2
    virtual int VideoPreferenceReserved_3() { return 0; }           // 3
    virtual bool IsHideNoVideoUsers() = 0;                          // 4
    // Whether participants without video are left out of the videos.
    virtual int SetHideNoVideoUsers(bool hide) = 0;                 // 5
    virtual bool IsHideSelfView() = 0;                              // 6
    virtual int VideoPreferenceReserved_7() { return 0; }           // 7
    // Whether the user's video stays off when a meeting is joined.
    virtual bool IsTurnOffVideoWhenJoin() = 0;                     // 8
    virtual int SetTurnOffVideoWhenJoin(bool turnOff) = 0;         // 9
    virtual int VideoPreferenceReserved_10() { return 0; }          // 10
    virtual int VideoPreferenceReserved_11() { return 0; }          // 11
    virtual bool IsMyVideoSpotlighted() = 0;                        // 12
    virtual int SetHideSelfView(bool hide) = 0;                     // 13
    // Whether the meeting window shows the videos as a gallery.
    virtual bool IsShowVideoAsGallery() = 0;                        // 14
    virtual int SetShowVideoAsGallery(bool gallery) = 0;            // 15
    // HD capture of the own camera (1 = on).
    virtual int32_t GetHDVideo() = 0;                               // 16
    virtual int SetHDVideo(bool hd) = 0;                            // 17
    virtual int SetMyVideoSpotlighted(bool spotlighted) = 0;        // 18
    // Capture in the camera's own ratio rather than 16:9.
    virtual bool IsCaptureOriginalRatio() = 0;                      // 19
    virtual int SetCaptureOriginalRatio(bool original) = 0;         // 20
    // Touch-up of the own picture.
    virtual bool IsFaceBeautyOn() = 0;                              // 21
    virtual int SetFaceBeauty(bool on) = 0;                         // 22

protected:
    IQorVideoPreferenceAPI() = default;
    IQorVideoPreferenceAPI(const IQorVideoPreferenceAPI&) = default;
    IQorVideoPreferenceAPI& operator=(const IQorVideoPreferenceAPI&) = default;
    ~IQorVideoPreferenceAPI() = default;
};

// Video in the running meeting: one object with two tables; operations of the
// second are called on the object's second part (a static_cast finds it).
// Implemented by the business layer; never deleted through this interface.
class IQorVideoAPI : public IQorVideoControlAPI, public IQorVideoPreferenceAPI {
protected:
    IQorVideoAPI() = default;
    IQorVideoAPI(const IQorVideoAPI&) = default;
    IQorVideoAPI& operator=(const IQorVideoAPI&) = default;
    ~IQorVideoAPI() = default;
};
