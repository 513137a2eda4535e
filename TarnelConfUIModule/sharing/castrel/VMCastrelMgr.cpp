/*
 * Keeps the castrel receiver application installed and current, from version check to screen
 * share. An update answer leaves the download address and SHA-256 in m_downloadURL and
 * m_packageSha256, and an open download window starts on that address at once. downloadDidFinish
 * then installs the archive against the stored digest and, on success, continues into the share
 * the user was about to start. The answer must therefore come before the finished download,
 * because without a digest the installation is refused. The download window's controller is
 * created on demand and dropped after the installation when the share-select window is showing, in
 * cleanUp, or with the manager.
 */
#include "sharing/VMCastrelMgr.h"

#include <system_error>

#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Log.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VPConfHelper.h"
#include "net/PackageInstaller.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPShareSelectWindowController.h"
#include "sharing/castrel/CastrelVersion.h"
#include "sharing/castrel/VMCastrelDownloadWindowController.h"
#include "ui/Window.h"
#include "ui/Workspace.h"

namespace {

constexpr const char* kCastrelLog = "VMCastrelMgr";
constexpr const char* kCastrelFolderName = "castrel";
constexpr const char* kCastrelApplication = "castrel.app";
constexpr const char* kCastrelArchive = "castrel.zip";
constexpr const char* kCastrelPackage = "castrel.pkg";
constexpr int32_t kShareSettingMulti = 3;
constexpr int kFailureDownload = 0;

std::optional<std::string> nonEmpty(std::string text) { return text.empty() ? std::nullopt : std::optional(std::move(text)); }

// The visible share-select window's controller; null when none shows.
std::shared_ptr<VPShareSelectWindowController> visibleSelectWindow()
{
    auto hub = managers::shareMgr();
    auto select = hub ? hub->selectShareMgr() : nullptr;
    return select && select->isWindowVisible() ? select : nullptr;
}

// The unpacked archive must hold the receiver's application at its top level.
bool holdsCastrelApplication(const std::filesystem::path& unpacked, std::string& problem)
{
    // symlink_status does not follow links, so a symbolic link named castrel.app is refused even
    // when it points to a directory. A missing entry or a failed lookup is not a directory either
    // and ends in the same refusal.
    std::error_code ignored;
    if (std::filesystem::is_directory(std::filesystem::symlink_status(unpacked / kCastrelApplication, ignored)))
        return true;
    problem = std::string("no ") + kCastrelApplication + " in the archive";
    return false;
}

} // namespace

std::shared_ptr<VMCastrelMgr> VMCastrelMgr::create() { return std::shared_ptr<VMCastrelMgr>(new VMCastrelMgr()); }

VMCastrelMgr::~VMCastrelMgr() { dropDownloadWindow(); }

// ---- Places and versions ----

std::filesystem::path VMCastrelMgr::getCastrelInstallFolder() { return net::PackageInstaller().folderFor(kCastrelFolderName); }

std::filesystem::path VMCastrelMgr::getCastrelPath() { return getCastrelInstallFolder() / kCastrelApplication; }

std::optional<std::string> VMCastrelMgr::getCurrentCastrelVersion() const
{
    return castrel::bundleVersionOfPropertyList(getCastrelPath() / "Contents" / "Info.plist");
}

std::optional<std::string> VMCastrelMgr::getLatestCastrelVersion() const
{
    auto* context = VMConfHelper::getConfContext();
    // An empty version from the context becomes nullopt, so callers have one way to see that the
    // latest version is unknown.
    return context ? nonEmpty(std::string(context->GetLatestCastrelVersion().view())) : std::nullopt;
}

// Derives the package's address from the archive's by cutting at "castrel.zip" and appending
// "castrel.pkg". An address ending in "/a/castrel.zip?x=1" becomes "/a/castrel.pkg", losing the
// query. When the archive name does not occur, the package name is appended to the whole address.
std::string VMCastrelMgr::getMunualDownloadCastrelURLString() const
{
    const std::string& automatic = getAutoDownloadCastrelURLString();
    const size_t archive = automatic.find(kCastrelArchive);
    return (archive == std::string::npos ? automatic : automatic.substr(0, archive)) + kCastrelPackage;
}

std::string VMCastrelMgr::authenticationGetPromptText() const
{
    return VPBundleHelper::localizedString("LN_Install_Castrel_With_AdminPrivileges_43112");
}

bool VMCastrelMgr::isCastrelInstalled() const
{
    std::error_code ignored;
    // With the error_code overload a failed lookup reads as not installed instead of throwing.
    return std::filesystem::exists(getCastrelPath(), ignored);
}

// A missing receiver has to be downloaded whatever the build. For an installed one, an IT package
// build asks for no update, and other builds compare versions.
bool VMCastrelMgr::needDownloadCastrel() const
{
    if (!isCastrelInstalled())
        return true;
    if (VMProductBuildMgr::isITPackage())
        return false;
    const auto latest = getLatestCastrelVersion();
    const auto current = getCurrentCastrelVersion();
    // An unknown version on either side counts as no update, so an installed receiver stays usable
    // when the context or the property list gives no answer.
    if (!latest || !current || latest->empty() || current->empty())
        return false;
    return castrel::isNewerVersion(*latest, *current);
}

// ---- The download window ----

void VMCastrelMgr::installCastrel()
{
    if (!m_downloadWindowController) {
        m_downloadWindowController = VMCastrelDownloadWindowController::create();
        // self() needs the manager to be owned by a shared_ptr, which create() ensures.
        m_downloadWindowController->setCastrelMgr(self<VMCastrelMgr>());
    }
    auto window = m_downloadWindowController->window();
    if (!window)
        return;
    auto select = visibleSelectWindow();
    // While the share-select window shows, the download window is attached to it as a sheet;
    // otherwise it stands alone in the centre.
    if (auto parent = select ? select->window() : nullptr) {
        parent->beginSheet(window);
        return;
    }
    window->center();
    m_downloadWindowController->showWindow();
}

void VMCastrelMgr::closeWindow()
{
    if (m_downloadWindowController)
        m_downloadWindowController->closeWindow();
}

void VMCastrelMgr::launchCastrel()
{
    if (!isCastrelInstalled()) {
        installCastrel();
        return;
    }
    if (auto* workspace = ui::Workspace::sharedWorkspace(); workspace && !workspace->launchApplication(getCastrelPath(), {}))
        base::Log::info(kCastrelLog, "[VMCastrelMgr launchCastrel] the receiver did not start");
}

void VMCastrelMgr::dropDownloadWindow()
{
    // The controller cleans up before the reference goes, since releasing the pointer alone would
    // not do so if someone else still held it.
    if (m_downloadWindowController)
        m_downloadWindowController->cleanUp();
    m_downloadWindowController = nullptr;
}

void VMCastrelMgr::cleanUp()
{
    dropDownloadWindow();
    m_downloadURL.clear();
    m_packageSha256.clear();
}

// ---- The update, the download and the installation ----

bool VMCastrelMgr::checkCastrelUpdate()
{
    auto* conference = VMConfHelper::getConfApi();
    return conference && conference->CheckCastrelUpdate(0);
}

// The version argument is ignored here; needDownloadCastrel reads the latest version from the
// conference context. Absent values overwrite the stored ones with empty strings, so an address or
// digest from an earlier answer cannot be paired with this one.
void VMCastrelMgr::checkUpdateReceivedWithLatestVersion(const std::optional<std::string>&,
                                                         const std::optional<std::string>& downloadUrl,
                                                         const std::optional<std::string>& packageSha256)
{
    m_downloadURL = downloadUrl.value_or("");
    m_packageSha256 = packageSha256.value_or("");
    if (!m_downloadWindowController)
        return;
    if (!m_downloadURL.empty())
        m_downloadWindowController->startDownloadWithURL(m_downloadURL);
    else
        m_downloadWindowController->updateFailUIWithReason(VMCastrelDownloadWindowController::kFailReasonNoAddress);
}

// Asks for the proxy credentials that apply to the stored download address. An empty user or
// password leaves the caller's string as it was, so true can come back with one or both arguments
// unchanged.
bool VMCastrelMgr::getProxyName(std::string& userName, std::string& password) const
{
    auto* conference = VMConfHelper::getConfApi();
    if (!conference)
        return false;
    Qor::CStringT<char> user;
    Qor::CStringT<char> secret;
    if (!conference->GetProxyCredentialForURL(Qor::CStringT<char>(m_downloadURL), user, secret))
        return false;
    if (!user.view().empty())
        userName = std::string(user.view());
    if (!secret.view().empty())
        password = std::string(secret.view());
    return true;
}

// Verified against the announced digest, unpacked aside, checked, and only
// then put in the place of the installed receiver.
bool VMCastrelMgr::install(const std::filesystem::path& archive, std::string& problem) const
{
    // Parsed before the archive is touched: an empty or malformed digest stops the installation
    // here.
    const auto digest = net::Sha256Digest::fromHex(m_packageSha256);
    if (!digest) {
        problem = "the update answer carried no usable SHA-256";
        return false;
    }
    const net::InstallResult result = net::PackageInstaller().install(archive, kCastrelFolderName, *digest, &holdsCastrelApplication);
    // Copied on success too, so the caller's earlier text does not survive the call.
    problem = result.problem;
    return result.ok;
}

bool VMCastrelMgr::downloadDidFinish(const std::filesystem::path& path)
{
    if (path.empty())
        return false;
    // Holds the manager until the end of the method, even if the window calls below release its
    // last other owner.
    auto keepAlive = self<VMCastrelMgr>();
    std::string problem;
    if (!install(path, problem)) {
        base::Log::warning(kCastrelLog, "[VMCastrelMgr downloadDidFinish:] not installed: " + problem);
        // A failed removal is ignored so that the window still learns of the failure.
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        if (m_downloadWindowController)
            m_downloadWindowController->updateFailUIWithReason(kFailureDownload);
        return false;
    }
    castrelDidInstalled();
    return true;
}

// Resumes the interrupted share if the share-select window is still visible. Without it, nothing
// is started and the download window stays as it is.
void VMCastrelMgr::castrelDidInstalled()
{
    auto select = visibleSelectWindow();
    if (!select)
        return;
    dropDownloadWindow();
    auto hub = managers::shareMgr();
    auto* helper = VPConfHelper::sharedConfHelper();
    // While another share is being received, a new one starts automatically only under setting 3.
    // Receiving with setting 1 returns here; receiving with setting 3, or not receiving at all,
    // goes on to startScreenShare.
    if (helper && helper->isReceivingSharing() && hub && hub->getShareSettingType() != kShareSettingMulti)
        return;
    select->startScreenShare();
}
