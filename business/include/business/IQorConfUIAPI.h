#pragma once

#include <cstdint>

#include "business/ConfUIRecords.h"
#include "business/Forward.h"
#include "business/IQorDeviceUIAPI.h"
#include "qorlib/QorString.h"

// The in-meeting sink's edition-hook table, the sink object's second part.
// Slot 1 is the in-meeting sink's ask-to-leave (slot 68), declared there with
// the same name so that one override answers both tables.
class IQorConfUIAPIPso {
public:
    virtual int PsoReserved_0() { return 0; } // 0
    virtual int AskToLeave(uint32_t) { return 0; } // 1 (value)

protected:
    IQorConfUIAPIPso() = default;
    IQorConfUIAPIPso(const IQorConfUIAPIPso&) = default;
    IQorConfUIAPIPso& operator=(const IQorConfUIAPIPso&) = default;
    ~IQorConfUIAPIPso() = default;
};

// The in-meeting sink: everything the conference module reports during a
// meeting (roster, user and status events, chat files, captions, annotation,
// join confirmations, camera control). The conference module calls it by
// slot, so the order below is fixed: 70 slots, of which 0 to 3 are the
// device-status table it shares with its first base. Every slot answers
// "nothing happened" (what it answers while the meeting is being left) until
// the module overrides it.
class IQorConfUIAPI : public IQorDeviceUIAPI, public IQorConfUIAPIPso {
public:
    using QorString = Qor::CStringT<char>;

    virtual ~IQorConfUIAPI() = default; // 4, 5

    virtual int OnUserEvent(uint32_t, uint32_t) { return 1; } // 6 (event, value)
    // `list` points at the address of the first element; either may be null.
    virtual int OnRosterEvent(uint32_t, const QorRosterChange_s* const*, uint32_t) { return 0; } // 7 (event, list, count)
    virtual int OnConfStatusEvent(uint32_t, uint32_t) { return 0; }                               // 8 (event, value)
    virtual int OnMeetingStartupEvent(uint32_t, uint32_t) { return 0; }                           // 9 (event, value)
    virtual int OnCameraControlEvent(uint32_t, const CameraControlRecord_s*, uint32_t) { return 0; } // 10 (event, records, count)
    virtual int Reserved_11() { return 1; }                                       // 11
    virtual int Reserved_12() { return 1; }                                       // 12
    virtual int Reserved_13() { return 1; }                                       // 13
    virtual int Reserved_14() { return 1; }                                       // 14
    virtual int OnInvitationSent(const QorString&) { return 0; }                  // 15 (text)
    // `codeText` holds a decimal result code.
    virtual void OnConfResultCode(const QorString&) { }                           // 16 (codeText)
    virtual int Reserved_17() { return 0; }                                       // 17
    virtual int Reserved_18() { return 1; }                                       // 18
    virtual int ShowMeetingUI(bool) { return 0; }                                 // 19 (show)
    virtual int Reserved_20() { return 1; }                                       // 20
    virtual int Reserved_21() { return 1; }                                       // 21
    virtual int Reserved_22() { return 1; }                                       // 22
    virtual int Reserved_23() { return 1; }                                       // 23
    virtual int Reserved_24() { return 1; }                                       // 24
    virtual int Reserved_25() { return 0; }                                       // 25
    virtual int Reserved_26() { return 0; }                                       // 26
    virtual int OnChatMessage(const QorString&) { return 0; }                     // 27 (text)
    virtual void OnChatFileSent(const QorString&, uint32_t) { }                   // 28 (messageID, result)
    virtual void OnChatFileProgress(const QorString&, uint32_t, uint32_t, uint32_t) { } // 29 (messageID, ratio, completeSize, bitPerSecond)
    virtual void OnChatFileStateChanged(const QorString&) { }                     // 30 (text)
    virtual int OnClosedCaptionMessage(const QorString&, const QorString&) { return 0; } // 31 (messageID, caption)
    virtual int OnClosedCaptionRealtime(const QorString&) { return 0; }           // 32 (caption)
    virtual int Reserved_33() { return 0; }                                       // 33
    virtual int Reserved_34() { return 0; }                                       // 34
    virtual int Reserved_35() { return 0; }                                       // 35
    virtual void OnSharedWindowStateChanged(uint32_t, uint32_t) { }               // 36 (event, value)
    virtual void OnAnnotationStateChanged(uint32_t) { }                           // 37 (event)
    virtual void OnAnnotationObjectChanged(uint32_t, void*) { }                   // 38 (event, pointer)
    virtual int OnConfirmMeetingInfo(bool, bool, bool) { return 0; }              // 39 (result, hasPassword, hasScreenName)
    virtual int OnConfirmPasswordValidateResult(bool, bool) { return 0; }         // 40 (result, needWait)
    virtual int OnConfirmMeetingStatus(bool, bool) { return 0; }                  // 41 (canJoinNow, hasScreenName)
    virtual void OnPTUserLogin(int32_t) { }                                       // 42 (code)
    // Encodes the user's picture. `size` holds the capacity of `buffer` on
    // entry (ignored when `buffer` is null) and receives the full byte count;
    // the bytes are copied only when they fit, so a caller may ask for the
    // size first with a null buffer.
    virtual int GetUserPicture(uint32_t, uint8_t*, uint32_t*) { return 1; }      // 43 (userId, buffer, size)
    virtual int Reserved_44() { return 0; }                                       // 44
    virtual int Reserved_45() { return 0; }                                       // 45
    virtual void OnWebinarNeedRegister(uint32_t) { }                              // 46 (value)
    virtual int Reserved_47() { return 0; }                                       // 47
    virtual int Reserved_48() { return 0; }                                       // 48
    // The mirroring receiver's update answer: the SHA-256 of the archive at
    // the address (64 hexadecimal digits) comes with it, so the download is
    // checked before anything is installed.
    virtual void OnCastrelCheckUpdate(uint32_t, const QorString&, const QorString&, const QorString&) { } // 49 (ignored, latestVersion, downloadURL, packageSha256)
    virtual int Reserved_50() { return 0; }                                       // 50
    virtual void OnPTSIPStatusChanged(uint32_t) { }                               // 51 (status)
    virtual int Reserved_52() { return 0; }                                       // 52
    virtual void OnSupportCenterRemoteControlRequest(uint32_t, uint32_t) { }      // 53 (userId, type)
    virtual void OnSupportCenterRemoteControlResponse(uint32_t, uint32_t, bool) { } // 54 (userId, type, approved)
    virtual int Reserved_55() { return 0; }                                       // 55
    virtual int Reserved_56() { return 0; }                                       // 56
    virtual void OnMyVideoDeviceRunStarted(uintptr_t, uint32_t) { }               // 57 (handle, value)
    virtual void OnVirtualBackgroundImageDownloaded(const QorString&) { }         // 58 (imagePath)
    virtual int Reserved_59() { return 0; }                                       // 59
    virtual int Reserved_60() { return 0; }                                       // 60
    virtual int Reserved_61() { return 0; }                                       // 61
    virtual int Reserved_62() { return 0; }                                       // 62
    virtual int OnLowSpeakerVolumeDetected() { return 0; }                        // 63
    virtual int Reserved_64() { return 0; }                                       // 64
    virtual void OnCloudStorageInfo(int32_t, const CloudStorageInfo_s*) { }       // 65 (result, record)
    virtual void OnCloudRecordStorageChecked(int32_t, bool) { }                   // 66 (result, flag)
    virtual void OnAudioButtonUpdate(uint32_t) { }                                // 67 (value)
    int AskToLeave(uint32_t) override { return 0; }                               // 68, also Pso 1 (value)
    virtual void OnPTLoginSuccess(const QorString&, const QorString&, const QorString&, int32_t) { } // 69 (velaID, userName, snsID, snsType)

protected:
    IQorConfUIAPI() = default;
    IQorConfUIAPI(const IQorConfUIAPI&) = default;
    IQorConfUIAPI& operator=(const IQorConfUIAPI&) = default;
};
