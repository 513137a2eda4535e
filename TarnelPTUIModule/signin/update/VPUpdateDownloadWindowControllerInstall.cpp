#include "signin/VPUpdateDownloadWindowController.h"

#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "base/Log.h"
#include "base/StringFormat.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTUtilHelper.h"
#include "net/PackageVerifier.h"
#include "signin/login/SignInHelpers.h"
#include "ui/Window.h"
#include "ui/Workspace.h"

// The download's news, and the install that ends a complete download.
namespace {

void removeDownloadedFile(const std::filesystem::path& path)
{
    std::error_code ignored;
    if (!path.empty())
        std::filesystem::remove(path, ignored);
}

} // namespace

void VPUpdateDownloadWindowController::downloadDidReceiveResponse(int64_t expectedLength)
{
    m_fileSize = static_cast<double>(expectedLength);
}

void VPUpdateDownloadWindowController::downloadDidReceiveDataOfLength(int64_t length)
{
    if (m_fileSize <= 0 || length <= 0)
        return;
    m_downloadSize += static_cast<double>(length);
    m_progress->setDoubleValue(m_downloadSize / m_fileSize);
    m_sizeString->setStringValue(base::stringWithFormat(signin_helpers::localized("%@ / %@"),
                                                        { formattedSizeString(static_cast<int32_t>(m_downloadSize)),
                                                          formattedSizeString(static_cast<int32_t>(m_fileSize)) }));
}

// Only the configured proxy's challenge reaches here. Without stored
// credentials it is declined, so the download goes on without any and fails
// at once if the proxy insists, rather than waiting.
std::optional<net::Credential> VPUpdateDownloadWindowController::downloadDidReceiveAuthenticationChallenge()
{
    std::string user;
    std::string password;
    if (!VPPTUtilHelper::sharedHelper()->getProxyName(user, password, packageURLString()))
        return std::nullopt;
    return net::Credential { user, password };
}

// Every failure, an answer outside 200-299 included, ends here: nothing of
// it is kept or installed.
void VPUpdateDownloadWindowController::downloadDidFailWithError(const net::TransferError& error)
{
    if (error)
        base::Log::info("update", std::string("installer download failed: ") + net::transferErrorName(error.code));
    m_download = nullptr;
    m_progress->setDoubleValue(0);
    m_retryButton->setHidden(false);
    m_manualButton->setHidden(false);
    m_sizeString->setHidden(true);
    m_infoString->setStringValue(signin_helpers::localized("Download failed"));
}

void VPUpdateDownloadWindowController::downloadDidFinish(const std::filesystem::path& path)
{
    auto keepAlive = self<VPUpdateDownloadWindowController>();
    m_download = nullptr;
    if (!isVerifiedPackage(path)) {
        removeDownloadedFile(path);
        downloadDidFailWithError({});
        return;
    }
    m_savePath = path;
    m_button->setTitle(signin_helpers::localized("Install"));
    VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
    if (!app || app->getCallStatus() == 0)
        onCancel(nullptr);
}

// The package must match the SHA-256 digest announced with the latest
// version; a version announced without one is never installed.
bool VPUpdateDownloadWindowController::isVerifiedPackage(const std::filesystem::path& path)
{
    VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
    const std::optional<std::string> announced = app ? app->getLatestVersionPackageSha256() : std::nullopt;
    const std::optional<net::Sha256Digest> digest = announced ? net::Sha256Digest::fromHex(*announced) : std::nullopt;
    std::string problem = "no digest was announced with the version";
    if (digest && net::PackageVerifier::verify(path, net::PackageCheck(*digest), &problem))
        return true;
    base::Log::error("update", "installer package refused: " + problem);
    return false;
}

// ---- The main button ----

void VPUpdateDownloadWindowController::onCancel(ui::Button* sender)
{
    if (sender && sender->title() == signin_helpers::localized("Cancel")) {
        cancelDownload();
        removeDownloadedFile(m_savePath);
        closeWindow();
        return;
    }
    std::error_code ignored;
    if (m_savePath.empty() || !std::filesystem::exists(m_savePath, ignored)) {
        closeWindow();
        return;
    }
    // Checked again: the file waited in a shared folder since it arrived.
    if (!isVerifiedPackage(m_savePath)) {
        removeDownloadedFile(m_savePath);
        m_savePath.clear();
        m_button->setTitle(signin_helpers::localized("Cancel"));
        downloadDidFailWithError({});
        return;
    }
    installPackage();
}

// The IT package goes to the system's installer application, whose end is
// not seen. The others go to the system's package installer, the path passed
// as one argument and never through a shell; the window shows the install
// until the installer ends, and the result decides what follows.
void VPUpdateDownloadWindowController::installPackage()
{
    ui::Workspace* workspace = ui::Workspace::sharedWorkspace();
    if (getPackageURLPath() == kITPackageTemplate) {
        closeWindow();
        workspace->openFile(m_savePath);
        VPPTUtilHelper::sharedHelper()->forceConferenceQuiteBeforePTQuitting();
        return;
    }
    m_infoString->setStringValue(signin_helpers::localized("Installing update"));
    m_sizeString->setHidden(true);
    m_button->setEnabled(false);
    m_installer = workspace->launchApplication(m_installerTool, { kPackageTool, "--install", m_savePath.string() });
    if (!m_installer) {
        installDidEnd(false);
        return;
    }
    m_installWatch.afterDelay(kInstallCheckInterval, [this] { checkInstaller(); });
}

void VPUpdateDownloadWindowController::checkInstaller()
{
    const std::optional<bool> succeeded = m_installer ? m_installer->exitedSuccessfully() : std::nullopt;
    if (!succeeded) {
        m_installWatch.afterDelay(kInstallCheckInterval, [this] { checkInstaller(); });
        return;
    }
    installDidEnd(*succeeded);
}

// A failure keeps everything as it was and offers the download again or the
// download page; the verified package stays for another "Install". A success
// removes the package, and the meeting is asked to leave as the new client
// replaces this one.
void VPUpdateDownloadWindowController::installDidEnd(bool installed)
{
    m_installWatch.cancelAll();
    m_installer = nullptr;
    m_button->setEnabled(true);
    if (auto shown = window())
        shown->makeKeyAndOrderFront();
    if (!installed) {
        base::Log::error("update", "the package installer did not install the update");
        m_infoString->setStringValue(signin_helpers::localized("Update failed to install"));
        m_retryButton->setHidden(false);
        m_manualButton->setHidden(false);
        return;
    }
    base::Log::info("update", "the update is installed");
    m_infoString->setStringValue(signin_helpers::localized("Update installed"));
    removeDownloadedFile(m_savePath);
    m_savePath.clear();
    m_button->setTitle(signin_helpers::localized("OK"));
    VPPTUtilHelper::sharedHelper()->forceConferenceQuiteBeforePTQuitting();
}
