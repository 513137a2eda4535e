#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "VCommonUI/VMURLDownloadDelegate.h"
#include "base/Subscriptions.h"
#include "net/Downloader.h"
#include "ui/Button.h"
#include "ui/ProgressIndicator.h"
#include "ui/RunningApplication.h"
#include "ui/TextField.h"
#include "ui/WindowController.h"

// The installer download window ("Updating"): downloads the newest client's
// installer package from the service's web site into the system temporary
// folder with a progress bar, checks it against the digest announced with
// the version, and installs it at once when no meeting runs, else when the
// user presses "Install". On failure it offers "Retry" and "Manual Update"
// (the download page in the browser). Cancel stops the download, leaves no
// partial file and closes the window, which stays with its owner.
//
// The install hands the package to the system's package installer (dpkg)
// through pkexec, which asks the user to authenticate: nothing is installed
// without that consent. The window stays and follows the installer to its
// end: a failure (refused consent included) is shown with "Retry" and
// "Manual Update" and leaves the meeting and the client as they were; a
// success is shown, and only then is a meeting asked to leave.
class VPUpdateDownloadWindowController : public ui::WindowController, public VMURLDownloadDelegate {
public:
    // The system package installer, started without a shell: pkexec runs the
    // package tool as the administrator once the user has authenticated.
    static constexpr const char* kInstallerTool = "/usr/bin/pkexec";
    static constexpr const char* kPackageTool = "/usr/bin/dpkg";
    // How often a running install is looked at, in seconds.
    static constexpr double kInstallCheckInterval = 0.5;
    static constexpr const char* kITPackageInfoKey = "VITPackage";
    static constexpr const char* kITPackageTemplate = "%@/client/%@/VelaInstallerIT.pkg";
    static constexpr const char* kSipPackageTemplate = "%@/client/%@/velausInstallerFull_Sip.pkg";
    static constexpr const char* kFullPackageTemplate = "%@/client/%@/velausInstallerFull.pkg";
    static constexpr const char* kPeltoPackageTemplate = "%@/client/%@/PeltoInstaller.pkg";

    static std::shared_ptr<VPUpdateDownloadWindowController> create();
    // The first of the application's windows that a download window
    // controller runs and that `accept` takes (any of them without a test):
    // the prompts and the main window each make their own controller.
    static ui::WindowRef findWindow(const std::function<bool(const ui::Window&)>& accept = nullptr);
    ~VPUpdateDownloadWindowController() override;

    virtual void startDownload();
    // The main button: "Cancel" stops the download; "Install" (or no sender) installs.
    void onCancel(ui::Button* sender);
    void onCancelClicked(ui::Button& sender) { onCancel(&sender); }
    void onRetry();
    void onManual();
    std::string getPackageURLPath();
    std::optional<std::string> getLatestVersion();
    bool isITPackage();
    // Asks the SIP add-on's download manager; virtual so that a test can say the add-on is there.
    virtual bool isSipInstalled();
    bool isCastrelInstalled();
    static std::string formattedSizeString(int32_t bytes);
    virtual void cleanUp();

    const std::filesystem::path& savePath() const { return m_savePath; }
    void setSavePath(std::filesystem::path path) { m_savePath = std::move(path); }
    // The proxy the download goes through; none unless set.
    void setProxy(std::optional<net::ProxySettings> proxy) { m_proxy = std::move(proxy); }
    // The program that installs (kInstallerTool unless set; tests set a stand-in).
    void setInstallerTool(std::filesystem::path tool) { m_installerTool = std::move(tool); }
    // The installer while it runs; null otherwise.
    const ui::RunningApplicationRef& installer() const { return m_installer; }

    // ---- The download's news ----
    void downloadDidReceiveResponse(int64_t expectedLength) override;
    void downloadDidReceiveDataOfLength(int64_t length) override;
    std::optional<net::Credential> downloadDidReceiveAuthenticationChallenge() override;
    void downloadDidFailWithError(const net::TransferError& error) override;
    void downloadDidFinish(const std::filesystem::path& path) override;

    // ---- The window's views ----
    const ui::ButtonRef& button() const { return m_button; }
    const ui::ButtonRef& retryButton() const { return m_retryButton; }
    const ui::ButtonRef& manualButton() const { return m_manualButton; }
    const ui::TextFieldRef& infoString() const { return m_infoString; }
    const ui::TextFieldRef& sizeString() const { return m_sizeString; }
    const ui::ProgressIndicatorRef& progress() const { return m_progress; }
    const std::shared_ptr<net::Downloader>& download() const { return m_download; }
    double fileSize() const { return m_fileSize; }
    double downloadSize() const { return m_downloadSize; }

    void loadWindow() override;
    void awakeFromNib();

protected:
    // Nothing is made here: create() loads the window.
    VPUpdateDownloadWindowController() = default;

private:
    std::string packageURLString();
    void cancelDownload();
    void closeWindow();
    // The downloaded file matches the digest announced with the latest version.
    bool isVerifiedPackage(const std::filesystem::path& path);
    void installPackage();
    void checkInstaller();
    void installDidEnd(bool installed);

    ui::ButtonRef m_button;
    ui::ButtonRef m_retryButton;
    ui::ButtonRef m_manualButton;
    ui::TextFieldRef m_infoString;
    ui::TextFieldRef m_sizeString;
    ui::ProgressIndicatorRef m_progress;
    std::shared_ptr<net::Downloader> m_download;
    std::optional<net::ProxySettings> m_proxy;
    double m_fileSize { 0 };
    double m_downloadSize { 0 };
    std::filesystem::path m_savePath;
    std::filesystem::path m_installerTool { kInstallerTool };
    ui::RunningApplicationRef m_installer;
    base::Subscriptions m_installWatch;
};
