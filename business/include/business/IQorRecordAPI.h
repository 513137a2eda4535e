#pragma once

#include "business/RecordLayout.h"
#include "qorlib/QorString.h"

// Local and cloud recording of the running meeting.
// Its operations are declared with the features that call them. Implemented
// by the business layer; never deleted through this interface.
class IQorRecordAPI {
public:
    using QorString = Qor::CStringT<char>;

    virtual int Reserved_0() { return 0; }                         // 0
    virtual int Reserved_1() { return 0; }                         // 1
    virtual int Reserved_2() { return 0; }                         // 2
    virtual int Reserved_3() { return 0; }                         // 3
    // 1 while the local user records.
    virtual int32_t GetMyRecordingStatus() = 0;                     // 4
    // Someone records the meeting.
    virtual bool IsMeetingRecording() = 0;                          // 5
    virtual int Reserved_6() { return 0; }                         // 6
    virtual int Reserved_7() { return 0; }                         // 7
    virtual int Reserved_8() { return 0; }                         // 8
    virtual int Reserved_9() { return 0; }                         // 9
    virtual int Reserved_10() { return 0; }                        // 10
    virtual int Reserved_11() { return 0; }                        // 11
    // The local user may record.
    virtual bool CanRecord() = 0;                                   // 12
    virtual int Reserved_13() { return 0; }                        // 13
    virtual int Reserved_14() { return 0; }                        // 14
    virtual int Reserved_15() { return 0; }                        // 15
    virtual int Reserved_16() { return 0; }                        // 16
    virtual int Reserved_17() { return 0; }                        // 17
    virtual int Reserved_18() { return 0; }                        // 18
    virtual int Reserved_19() { return 0; }                        // 19
    virtual int Reserved_20() { return 0; }                        // 20
    virtual int Reserved_21() { return 0; }                        // 21
    // Whether the local recording at the path was converted; `hasAudioFile`
    // says whether it has a separate audio file.
    virtual bool IsTranscodeOk(const QorString& path, bool& hasAudioFile) = 0; // 22
    virtual int Reserved_23() { return 0; }                          // 23
    virtual int Reserved_24() { return 0; }                          // 24
    virtual int Reserved_25() { return 0; }                          // 25
    virtual int Reserved_26() { return 0; }                          // 26
    virtual int Reserved_27() { return 0; }                          // 27
    virtual int Reserved_28() { return 0; }                          // 28
    virtual int Reserved_29() { return 0; }                          // 29
    // The user the speaker view shows, so that the recording follows it.
    virtual int SetActiveVideoUser(uint32_t userId) = 0;             // 30
    // The local user's own local recording: 0 none.
    virtual int32_t GetMyLocalRecordState() = 0;                     // 31
    // 1 recording, 2 paused.
    virtual int32_t GetLocalRecordStatus() = 0;                      // 32
    virtual int32_t GetCloudRecordStatus() = 0;                      // 33
    virtual bool IsLocalRecordPaused() = 0;                          // 34
    virtual bool IsCloudRecordPaused() = 0;                          // 35
    // The own cloud recording is connecting, running or paused.
    virtual bool IsCloudRecordInProgress() = 0;                      // 36
    // Somebody records this meeting to the cloud.
    virtual bool IsMeetingCloudRecordInProgress() = 0;               // 37
    virtual bool CanStartLocalRecord() = 0;                          // 38
    virtual bool CanStartCloudRecord() = 0;                          // 39
    // The folder local recordings go to; empty when none is set.
    virtual QorString GetRecordPath() = 0;                           // 40
    // A local recording into `folder` (ending in "/") capturing `layout`, or,
    // with an empty folder and layout, a cloud recording.
    virtual bool StartRecord(const QorString& folder, const RecordLayout* layout, int32_t reserved) = 0; // 41
    virtual bool StopRecord(bool flag) = 0;                          // 42
    virtual bool PauseLocalRecord() = 0;                             // 43
    virtual bool ResumeLocalRecord() = 0;                            // 44
    virtual bool PauseCloudRecord() = 0;                             // 45
    virtual bool ResumeCloudRecord() = 0;                            // 46
    virtual bool UpdateRecordLayout(const RecordLayout* layout) = 0; // 47
    // The largest screen: height in the high 16 bits, width in the low.
    virtual bool SetScreenResolution(uint32_t packed) = 0;           // 48
    // Fills `folder` (UTF-8) with the folder local files are saved in;
    // empty when there is none.
    virtual bool GetLocalSaveFolder(QorString& folder) = 0;          // 49
    // The folder local recordings are stored in by default (UTF-8): the
    // getter answers 1 when it filled `path`.
    virtual int32_t GetDefaultRecordPath(QorString& path) = 0;        // 50
    virtual void SetDefaultRecordPath(const QorString& path) = 0;     // 51
    // Options of local recordings kept by the business layer: a separate
    // audio file per participant who speaks, files fit for an external video
    // editor, a timestamp in the video, video while the screen is shared,
    // and the video next to the shared screen.
    virtual bool IsRecordAudioTrackOn() = 0;                         // 52
    virtual void SetRecordAudioTrackOn(bool on) = 0;                 // 53
    virtual bool IsOptimizeForThirdEditorOn() = 0;                   // 54
    virtual void SetOptimizeForThirdEditorOn(bool on) = 0;           // 55
    virtual bool IsAddTimestampOn() = 0;                             // 56
    virtual void SetAddTimestampOn(bool on) = 0;                     // 57
    virtual bool IsRecordDuringSharingOn() = 0;                      // 58
    virtual void SetRecordDuringSharingOn(bool on) = 0;              // 59
    virtual bool IsSideBySideRecordOn() = 0;                         // 60
    virtual void SetSideBySideRecordOn(bool on) = 0;                 // 61

protected:
    IQorRecordAPI() = default;
    IQorRecordAPI(const IQorRecordAPI&) = default;
    IQorRecordAPI& operator=(const IQorRecordAPI&) = default;
    ~IQorRecordAPI() = default;
};
