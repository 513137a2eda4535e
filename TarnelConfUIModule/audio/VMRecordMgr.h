#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Subscriptions.h"

class IQorRecordAPI;
class VMMenu;
struct RecordLayout;
struct RecordLayoutBlock;

// The meeting's recording controller, held by the central UI manager: turns
// the user's recording actions into requests to the business layer's
// recording interface, follows the recording events with the indicators,
// alerts and tips, and tells the business layer what a local recording
// captures (the record layout) whenever the meeting windows change.
//
// The recording state lives in the business layer and is asked for anew on
// every question; the manager keeps only a few once-per-recording flags.
// Support lines go to the conference's monitor log under "RecordUI".
class VMRecordMgr : public base::Object {
public:
    static constexpr const char* kMonitorTag = "RecordUI";
    // Seconds between the audio checks while the own side records.
    static constexpr double kAudioCheckInterval = 60.0;

    static std::shared_ptr<VMRecordMgr> create();
    ~VMRecordMgr() override;

    // ---- Actions ----
    // The record button's action: stops a running recording, else starts a
    // local one after the privilege and audio checks.
    virtual void onRecord();
    virtual void onCMRRecord();
    virtual void onAutoLocalRecord();
    virtual void startLocalRecording();
    virtual void startCloudRecording();
    // Stops the own recording; the flag goes unchanged to the business layer.
    virtual void stopRecording(bool endMeeting);
    virtual void showStopRecordingAlert();
    virtual void onPauseResumeRecord();
    void onPauseLocalRecord();
    void onResumeLocalRecord();
    void onPauseCloudRecord();
    void onResumeCloudRecord();
    void onAllowRecordByUserId(int32_t userId);
    void onForbidRecordByUserId(int32_t userId);
    // Opens the cloud recording management page.
    virtual void onCMRRecordManage();
    virtual void showCMRStorageFullAlert();
    void speakRecordStatus();

    // ---- Events (the event hub and the sink) ----
    virtual void recordPrivilegeChangedWithUserId(int32_t userId);
    virtual void recordDidReceiveError(int32_t error);
    virtual void updateRecordUI();
    void recordStatusChangedNotification();
    void recordAutoStartNotification();
    void recordCMRTimeoutNotification();

    // ---- Audio checks while recording ----
    // YES when the audio is fine; a problem starts the recording anyway and
    // adds its alert.
    bool checkAudioStatusForLocalRecording();
    bool checkAudioStatusForCloudRecording();
    void startTrackingAudioStatusForRecord();
    virtual void cancelTrackingAudioStatusForRecord();
    void checkAudioStatusForRecording();

    // ---- What a local recording captures ----
    // Non-zero: the start request with the settled folder; zero: an update.
    virtual void setRecordContent(int32_t content);
    void startRecordingWithFilePath(const std::optional<std::string>& folder, const RecordLayout* layout);
    // The largest screen goes to the recording (sending controller).
    virtual void setScreenResolution();
    void GetShareBlockForRecording(RecordLayoutBlock& block, int32_t& layoutType) const;
    void getSendingShareBlockForRecording(RecordLayoutBlock& block, int32_t& layoutType) const;
    void getMainViewBlockForRecording(RecordLayoutBlock& block) const;
    int32_t getThumbnailVideoBlocksForRecording(RecordLayoutBlock* table, int32_t first, int32_t limit) const;
    int32_t getWallViewVideoBlocksForRecording(RecordLayoutBlock* table, int32_t first, int32_t limit) const;
    int32_t getWallViewVideoBlocksForRecordingInSplitView(RecordLayoutBlock* table, int32_t first, int32_t limit) const;

    // ---- Queries of the business layer ----
    virtual bool amIRecording() const;
    virtual bool amILocalRecording() const;
    // 1 recording, 2 paused; -1 without the interface.
    virtual int getLocalRecordStatus() const;
    virtual int32_t getCMRStatus() const;
    bool isLocalRecordStart() const { return getLocalRecordStatus() == 1; }
    virtual bool isCMRStart() const;
    bool isLocalRecordPaused() const;
    bool isCMRPaused() const;
    bool isMeetingRecording() const;
    virtual bool isCMRInProgress() const;
    bool isMeetingCMRInProgress() const;
    virtual bool isCMRConnecting() const;
    bool canStartLocalRecord() const;
    virtual bool canStartCMR() const;
    virtual bool isRecordDisabled() const;
    virtual bool isLocalRecordDisabled() const;
    virtual bool canManualPauseOrStopCMR() const;
    std::optional<std::string> getRecordPath() const;
    std::optional<std::string> getRecordingManagementURL() const;
    // Free room of the path's volume in whole megabytes; -1 for a missing
    // path or a volume that cannot be read (unknown).
    int64_t getFreeDiskSize(const std::optional<std::string>& path) const;

    // ---- Answers derived for the callers ----
    virtual bool isRecordingPaused() const;
    virtual bool canStartRecording() const;
    virtual bool canStopRecording() const;
    virtual bool canPauseRecording() const;
    virtual bool canResumeRecording() const;

    const std::shared_ptr<VMMenu>& recordMenu() const { return m_recordMenu; }
    void setRecordMenu(std::shared_ptr<VMMenu> menu) { m_recordMenu = std::move(menu); }
    bool isRecordAudioErrDlgOpenedBefore() const { return m_isRecordAudioErrDlgOpenedBefore; }
    virtual void setIsRecordAudioErrDlgOpenedBefore(bool opened) { m_isRecordAudioErrDlgOpenedBefore = opened; }

    // Removes the observers and cancels the pending audio check; the UI
    // manager calls it at teardown.
    virtual void cleanUp();

protected:
    VMRecordMgr() = default;
    void init();

private:
    static void writeMonitor(const std::string& content);
    static IQorRecordAPI* recordApi();
    bool checkAudioStatus(int32_t code, bool cloud);
    void clearErrorFlags();
    void showCMRTipWithText(const std::string& text, bool showConnectIndicator);
    void stopTipAfterRecording(bool cloud) const;
    void pauseOrResumeCloud(bool paused);
    void pauseOrResumeLocal(bool paused);
    void fillGalleryBlocks(RecordLayoutBlock* table, int32_t first, int32_t limit, bool fixedSize, int32_t& written) const;

    std::shared_ptr<VMMenu> m_recordMenu;
    bool m_isCMRError { false };
    bool m_audioErrorReceivedBefore { false };
    bool m_videoErrorReceivedBefore { false };
    bool m_sendShareErrorReceivedBefore { false };
    bool m_receiveShareErrorReceiveBefore { false };
    bool m_isRecordAudioErrDlgOpenedBefore { false };
    bool m_isMeetingRecording { false };
    // The folder the local start settled, for the start request of the layout.
    std::optional<std::string> m_startFolder;
    base::Subscriptions m_subscriptions;
};
