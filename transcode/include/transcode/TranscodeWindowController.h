#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Subscriptions.h"
#include "transcode/TranscodeErrorLog.h"
#include "transcode/TranscodeFile.h"
#include "transcode/TranscodeMgr.h"
#include "ui/Alert.h"
#include "ui/ProgressIndicator.h"
#include "ui/TextField.h"
#include "ui/WindowController.h"
#include "ui/WindowDelegate.h"

class TranscodeFolderController;

// The converter's progress window and the queue of recording folders that it
// converts one at a time through the media bundle. It keeps the launch flags,
// drives the bundle's heartbeat, shows one progress for the whole queue and
// the failure alerts, plays or reveals the results, and after the last one
// ends the program or hands over to the save-folder window.
class TranscodeWindowController : public ui::WindowController, public ui::WindowDelegate, public TranscodeMgrOwner {
public:
    // Contexts of the alerts.
    static constexpr int kDiskFullAlert = 613;
    static constexpr int kDamagedFileAlert = 614;
    static constexpr int kQuitConfirmAlert = 100;
    // The context of the notice of any other failure: it ends nothing itself.
    static constexpr int kFailureNoticeAlert = 0;
    static constexpr const char* kNewTranscodeFileNotification = "New_Transcode_File";
    static constexpr double kHeartbeatInterval = 0.5;

    // Loads the window, makes the queue and the media bundle manager, starts
    // the heartbeat and observing new files, and centres the window.
    static std::shared_ptr<TranscodeWindowController> create();
    ~TranscodeWindowController() override;

    // Launching and work from outside.
    void initTranscodeParams(const std::vector<std::string>& arguments);
    bool applicationOpenFile(const std::string& path);
    void newTranscodeFileArrivedNotification(const base::Notification& notification);

    // The queue.
    void addTranscodeFile(const std::string& path, bool shouldPlay);
    std::shared_ptr<TranscodeFile> fileWithPath(const std::string& path) const;
    int indexOfFile(const std::string& path) const;
    void startTranscdeFile(const std::shared_ptr<TranscodeFile>& inFile);
    void stopTranscoding(const std::string& path);

    // What the media bundle manager reports.
    void updateTranscodingFileWithName(const std::string& path, int percentage) override;
    void finishTranscoding(const std::string& path) override;
    void transcodingFailedWithFile(const std::string& path, int reason) override;
    // What the user is told for a failure `reason`; null for a reason the
    // converter has no words for (that one is written on standard error).
    static const char* failureMessage(int reason);
    // True once any recording of this run failed: the program then exits
    // with a non-zero code.
    bool hasFailed() const { return m_hasFailed; }

    // The overall percentage shown for the head's `percentage` with `queued`
    // recordings left of `original` added.
    static int shownPercentage(int percentage, int queued, int original);

    void playFileWithPath(const std::string& path);
    static int getMp4CountInPath(const std::string& path);
    // Empty when the folder holds no MP4.
    static std::string getMp4FileInPath(const std::string& path);
    void openFolderWindowWithOriginPath(const std::string& path);

    void windowWillClose(ui::Window& window) override;
    void alertDidEnd(ui::Alert* alert, ui::ModalResponse returnCode, int contextInfo);

    void startTimer();
    void stopTimer();
    void onTimer();

    // The error codes of the run, each once in order of first occurrence, and
    // the error log file for a run ending now.
    void addErrorCode(int code) { m_errorLog.addErrorCode(code); }
    const std::vector<int>& errorArray() const { return m_errorLog.errorArray(); }
    std::filesystem::path createErrorFile() const;
    void writeErrorMessage();
    void cleanUp();

    // The bundle whose string tables give the window's texts (an edition hook).
    virtual std::filesystem::path modifyBundlePSO() const;

    bool isSignOn() const { return m_isSignOn; }
    bool shouldPlay() const { return m_shouldPlay; }
    bool shouldOpenFinder() const { return m_shouldOpenFinder; }
    void setShouldOpenFinder(bool flag) { m_shouldOpenFinder = flag; }
    int64_t fileId() const { return m_fileId; }
    bool shouldShare() const { return m_shouldShare; }

    // Null once the queue is released.
    const std::vector<std::shared_ptr<TranscodeFile>>* filesArray() const { return m_filesArray ? &*m_filesArray : nullptr; }
    int originalFilesCount() const { return m_originalFilesCount; }
    bool isAlertPopup() const { return m_isAlertPopup; }
    TranscodeMgr* transcodeMgr() const { return m_transcodeMgr.get(); }
    bool isTimerRunning() const;
    std::shared_ptr<TranscodeFolderController> folderController() const { return m_folderController; }

    ui::ProgressIndicatorRef progressBar() const { return m_progressBar; }
    ui::TextFieldRef percentageField() const { return m_percentageField; }
    ui::TextFieldRef convertTextField() const { return m_convertTextField; }
    ui::TextFieldRef locateFolderTextField() const { return m_locateFolderTextField; }

protected:
    TranscodeWindowController() = default;
    void loadWindow() override;

private:
    void init();
    void initObjects();
    void readLaunchArguments(const std::vector<std::string>& arguments);
    void setWindowTexts();
    std::string localizedString(const std::string& key) const;
    void showProgressWindow();
    void showAlert(const std::string& message, const std::string& defaultButton, const std::string& alternateButton, int context);
    bool playFileBeforeConverting(const std::shared_ptr<TranscodeFile>& file);
    void dropFileAndGoOn(const std::string& path);
    void tellFailure(const std::string& path, int reason);
    static int failureOfMissingPath(const std::string& path);
    // The path the media bundle is given for a queued folder (its opened
    // recording, if any), and the queued folder a path the bundle reports is of.
    std::string bundlePathOf(const std::string& fileName) const;
    std::string queueKeyOf(const std::string& reportedPath) const;
    void finishQueue(const std::string& path);
    void removeFile(const std::string& path);
    void startHead();
    size_t queuedCount() const { return m_filesArray ? m_filesArray->size() : 0; }
    static void terminateApplication();
    static void revealFolder(const std::string& path);

    std::optional<std::vector<std::shared_ptr<TranscodeFile>>> m_filesArray;
    int m_originalFilesCount { 0 };
    bool m_isAlertPopup { false };
    bool m_hasFailed { false };
    bool m_shouldPlay { false };
    bool m_isSignOn { false };
    bool m_shouldShare { false };
    bool m_shouldOpenFinder { false };
    int64_t m_fileId { 0 };
    std::unique_ptr<TranscodeMgr> m_transcodeMgr;
    std::shared_ptr<base::Timer> m_timer;
    TranscodeErrorLog m_errorLog;
    std::shared_ptr<TranscodeFolderController> m_folderController;

    ui::ProgressIndicatorRef m_progressBar;
    ui::TextFieldRef m_percentageField;
    ui::TextFieldRef m_convertTextField;
    ui::TextFieldRef m_locateFolderTextField;
    base::Subscriptions m_subscriptions;
};
