/*
 * Finds out which add-ons are present, decides from a web service reply whether to download a
 * newer one, and puts unpacked pieces in place. checkUpdateForType starts a check, and
 * checkUpdateReturn acts on a reply only when its request id equals one held in a member.
 * Installing goes through copyFile, which first tries plain file operations and turns to the
 * shared authentication only after a permission error. The prompt type travels through
 * m_downloadType, which must be set before the authentication asks for its text. cleanUp drops
 * downloaders, signature checks and request ids together.
 */
#include "emoji/VMDownloadMgr.h"

#include <system_error>

#include "VCommonUI/VPBundleHelper.h"
#include "base/CodeBundle.h"
#include "base/StandardPaths.h"
#include "business/IVelaWebService.h"
#include "core/VMPTHelper.h"
#include "core/VPPTUtilHelper.h"
#include "emoji/AddOnVersion.h"
#include "phone/VMSIPCallDownloadMgr.h"
#include "net/PackageInstaller.h"

// The manager's common part: the add-ons' places, versions, the update
// checks and the installing steps. The code-snippet dialog and the other
// add-ons' downloads are in addons/.

std::shared_ptr<VMDownloadMgr> VMDownloadMgr::create() { return std::shared_ptr<VMDownloadMgr>(new VMDownloadMgr()); }

VMDownloadMgr::~VMDownloadMgr() { cleanUp(); }

std::filesystem::path VMDownloadMgr::privateFrameworksFolder() { return net::PackageInstaller::defaultRoot() / "Frameworks"; }

std::filesystem::path VMDownloadMgr::resourcesFolder() { return net::PackageInstaller::defaultRoot() / "Resources"; }

std::filesystem::path VMDownloadMgr::codeSnippetExecutablePath()
{
    return privateFrameworksFolder() / kCodeSnippetFramework / kCodeSnippetExecutable;
}

// These type numbers differ from those of checkUpdateForType: the high-resolution images are 2
// here but 4 there, so the two sets must not be mixed. An unknown type counts as not installed.
bool VMDownloadMgr::isInstalledForType(int type)
{
    switch (type) {
    case kCodeSnippetAddon: return isCodeSnippetInstalled();
    case kRetinaImagesAddon: return isRetinaImagesInstalled();
    case kPhoneAddon: return isSipCallInstalled();
    default: return false;
    }
}

bool VMDownloadMgr::isCodeSnippetInstalled()
{
    // The error_code overloads make a failed lookup read as not installed instead of throwing.
    // Both pieces must exist, so a framework without its properties file is not an installation.
    std::error_code error;
    return std::filesystem::exists(privateFrameworksFolder() / kCodeSnippetFramework, error)
        && std::filesystem::exists(resourcesFolder() / kCodeSnippetProperties, error);
}

// The phone's package lies in the application's own folders, where the
// phone subsystem installs it.
bool VMDownloadMgr::isSipCallInstalled()
{
    const std::filesystem::path frameworks = sipCallFrameworksFolder();
    const std::filesystem::path resources = VMSIPCallDownloadMgr::resourcesPath();
    // An empty folder joined with a piece's name would give a relative path, looked up in the
    // current directory, so it ends the check here.
    if (frameworks.empty() || resources.empty())
        return false;
    const std::filesystem::path pieces[] = {
        frameworks / kSipSDKBundle, frameworks / "vSipCallApp.bundle", frameworks / "vSIPCallUI.bundle",
        frameworks / "VelaAssistant", resources / VMSIPCallDownloadMgr::kRootCertificateFile,
        resources / VMSIPCallDownloadMgr::kDomainCertificateFile, resources / VMSIPCallDownloadMgr::kDomainKeyFile,
    };
    // One missing piece is enough to report the whole package as not installed.
    for (const std::filesystem::path& piece : pieces) {
        std::error_code error;
        if (!std::filesystem::exists(piece, error))
            return false;
    }
    return true;
}

std::filesystem::path VMDownloadMgr::sipCallFrameworksFolder()
{
    return base::CodeBundle::privateFrameworksPath(base::CodeBundle::mainBundlePath());
}

std::optional<std::string> VMDownloadMgr::applicationVersion()
{
    const auto info = base::CodeBundle::infoDictionary(base::CodeBundle::mainBundlePath());
    const base::Value* version = info ? info->find("CFBundleVersion") : nullptr;
    if (!version || !version->string())
        return std::nullopt;
    return *version->string();
}

// Without both versions there is nothing to compare and the answer is false, so an unknown
// installed version does not start a download through this test.
bool VMDownloadMgr::needDownloadWithLatestVersion(const std::optional<std::string>& latestVersion,
                                                  const std::optional<std::string>& currentVersion)
{
    return latestVersion && currentVersion && addon_version::isLaterVersion(*latestVersion, *currentVersion);
}

void VMDownloadMgr::checkUpdateForType(int type)
{
    switch (type) {
    case kCheckCodeSnippet: showCodeSnippetDownloadDlg(); break;
    case kCheckSipCall: checkUpdateForSipCall(); break;
    case kCheckRetinaImages: checkUpdateForRetinaImages(); break;
    default: break;
    }
}

void VMDownloadMgr::checkUpdateReturn(const std::optional<std::string>& version, const std::optional<std::string>& downloadURL,
                                      const std::optional<std::string>&, const std::optional<std::string>& requestId, uint32_t)
{
    // The id members are empty while no check is pending, so an empty id in a reply would match
    // them and must be dropped first.
    if (!requestId || requestId->empty())
        return;
    const std::string url = downloadURL.value_or("");
    if (*requestId == m_codeSnippetDownloadRequestId) {
        if (needDownloadCodeSnipperWithLatestVersion(version))
            requestDownloadCodeSnippetWithURL(url);
    } else if (*requestId == m_sipcallDwonloadRequestId) {
        if (needDownloadSipCallWithLatestVersion(version))
            requestDownloadSipCallWithURL(url);
    }
}

// Returns the id the service gave this check, which checkUpdateReturn later compares with the
// stored ones; nullopt means no service or no id.
std::optional<std::string> VMDownloadMgr::requestWebServiceCheck(int32_t code)
{
    IVelaWebService* web = VMPTHelper::getWebServiceApi();
    if (!web)
        return std::nullopt;
    Qor::CStringT<char> requestId;
    web->CheckPackageUpdate(code, requestId);
    if (requestId.IsEmpty())
        return std::nullopt;
    return requestId.str();
}

void VMDownloadMgr::cleanUp()
{
    // Each member is emptied before its downloader is cleaned up, so anything that looks at the
    // member during that call already finds null.
    for (VMDownloaderRef* downloader : { &m_codeSnippetDownloader, &m_sipcallDownloader, &m_retinaImagesDownloader })
        if (VMDownloaderRef old = std::exchange(*downloader, nullptr))
            old->cleanUp();
    m_codeSnippetSignatureCheck = nullptr;
    m_retinaImagesSignatureCheck = nullptr;
    // With the ids cleared, a late reply to an earlier check matches neither branch of
    // checkUpdateReturn and starts no download.
    m_codeSnippetDownloadRequestId.clear();
    m_sipcallDwonloadRequestId.clear();
}

// ---- Installing ----

std::error_code VMDownloadMgr::removeItem(const std::filesystem::path& path)
{
    std::error_code error;
    std::filesystem::remove_all(path, error);
    return error;
}

std::error_code VMDownloadMgr::copyItem(const std::filesystem::path& source, const std::filesystem::path& target)
{
    std::error_code error;
    // Links are copied as links; following them would duplicate the files a framework's links
    // point to.
    std::filesystem::copy(source, target, std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks,
                          error);
    return error;
}

namespace {

// Only these errors lead to an administrator request. Others, such as a full disk, make copyFile
// fail at once.
bool downloadMgrIsPermissionError(const std::error_code& error)
{
    return error == std::errc::permission_denied || error == std::errc::operation_not_permitted
        || error == std::errc::read_only_file_system;
}

} // namespace

// Replaces the item of the same name in the folder, which must already exist. The source must not
// end in a slash, because its filename would then be empty.
bool VMDownloadMgr::copyFile(const std::filesystem::path& source, const std::filesystem::path& folder, int type)
{
    std::error_code error;
    if (source.empty() || folder.empty() || !std::filesystem::exists(source, error) || !std::filesystem::exists(folder, error))
        return false;
    // Copying ".../Scintilla.framework" into "Frameworks" gives the target
    // "Frameworks/Scintilla.framework".
    const std::filesystem::path target = folder / source.filename();
    // symlink_status looks at the link itself, so a link whose destination is gone is still found
    // and removed before the copy.
    if (std::filesystem::exists(std::filesystem::symlink_status(target, error))) {
        const std::error_code removed = removeItem(target);
        // A permission error is forgiven only if the privileged removal succeeds; otherwise the
        // copy is not tried.
        if (removed && !(downloadMgrIsPermissionError(removed) && authRemovePath(target, type)))
            return false;
    }
    const std::error_code copied = copyItem(source, target);
    if (!copied)
        return true;
    return downloadMgrIsPermissionError(copied) && authCopyPath(source, target, type);
}

// The shared authentication asks with the type's prompt (this manager is its
// delegate meanwhile) and does the privileged step.
bool VMDownloadMgr::authRemovePath(const std::filesystem::path& path, int promptType)
{
    std::error_code error;
    VMAuthentication* authentication = VMAuthentication::sharedAuthentication();
    if (path.empty() || !std::filesystem::exists(std::filesystem::symlink_status(path, error)) || !authentication)
        return false;
    // Set before the call because authenticationGetPromptText reads it when the authentication
    // asks for its text. The delegate is cleared afterwards because the authentication object is
    // shared.
    m_downloadType = promptType;
    authentication->setDelegate(self<VMDownloadMgr>());
    const bool removed = authentication->authRemovePath(path.string());
    authentication->setDelegate(nullptr);
    return removed;
}

bool VMDownloadMgr::authCopyPath(const std::filesystem::path& source, const std::filesystem::path& target, int promptType)
{
    std::error_code error;
    VMAuthentication* authentication = VMAuthentication::sharedAuthentication();
    if (source.empty() || target.empty() || !std::filesystem::exists(source, error) || !authentication)
        return false;
    m_downloadType = promptType;
    authentication->setDelegate(self<VMDownloadMgr>());
    const bool copied = authentication->authCopyPath(source.string(), target.string());
    authentication->setDelegate(nullptr);
    return copied;
}

// Chooses the text by the type last stored by authRemovePath or authCopyPath; a type without a
// prompt, such as the initial 0, gives empty text.
std::string VMDownloadMgr::authenticationGetPromptText()
{
    switch (m_downloadType) {
    case kPromptCodeSnippet: return VPBundleHelper::localizedString("LN_Install_CodeSnippet_With_AdminPrivileges_43112");
    case kPromptScreenShot: return VPBundleHelper::localizedString("LN_Install_ScreenShot_With_AdminPrivileges_43112");
    case kPromptSipCall: return VPBundleHelper::localizedString("LN_Install_SipCall_With_AdminPrivileges_43112");
    case kPromptRetinaImages: return VPBundleHelper::localizedString("LN_Install_RetainaRes_With_AdminPrivileges_43112");
    default: return {};
    }
}

// Looks up the proxy's name and password for the downloader's own address; nullopt means there are
// none to offer.
std::optional<net::Credential> VMDownloadMgr::downloaderRequestCredential(VMDownloader& downloader)
{
    std::string user;
    std::string password;
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    if (!util || !util->getProxyName(user, password, downloader.url()))
        return std::nullopt;
    return net::Credential { user, password };
}

std::filesystem::path VMDownloadMgr::downloadsFolder() { return base::StandardPaths::downloadsFolder(); }

// The delegate is set before the downloader is handed back, so its events and credential requests
// reach this manager from the start.
VMDownloaderRef VMDownloadMgr::makeDownloader(const std::string& url, bool showIndicatorAlert)
{
    VMDownloaderRef downloader = VMDownloader::create(url, downloadsFolder(), showIndicatorAlert);
    downloader->setDelegate(self<VMDownloadMgr>());
    return downloader;
}
