/*
 * Fetches the SIP add-on package, verifies it and installs its parts. requestDownloadWithURL()
 * saves the package into a fresh private folder, downloadDidComplete() then fetches its signature,
 * and signatureDidArrive() verifies, unpacks and installs before it removes the folder and tells
 * the delegate. Each callback holds the manager weakly, so a result that comes after its end is
 * dropped. The static questions work from the disk alone: they look for a whole set of parts in
 * the per-user folders first, then in the application's own.
 */
#include "phone/VMSIPCallDownloadMgr.h"

#include <cstdlib>
#include <system_error>
#include <vector>

#include "base/CodeBundle.h"
#include "base/Log.h"
#include "base/TemporaryFolder.h"
#include "core/VPPTUtilHelper.h"
#include "emoji/AddOnPackage.h"
#include "emoji/AddOnVersion.h"
#include "emoji/VMDownloadMgr.h"
#include "net/Downloader.h"
#include "net/ItemSetInstaller.h"

namespace fs = std::filesystem;

namespace {

// The add-on's parts: the first three among the private frameworks, the
// others among the resources.
constexpr size_t kFrameworkPartCount = 3;
// The order matters: installUnpacked() picks the folder by index. Index 2, the assistant program,
// still goes to the frameworks folder, and index 3, the domain certificate, is the first to go to
// the resources. A new framework part must come before it and raise kFrameworkPartCount.
constexpr const char* kSipParts[] = {
    VMSIPCallDownloadMgr::kSipCallAppBundle, VMSIPCallDownloadMgr::kSipSDKBundle, VMSIPCallDownloadMgr::kAssistantProgram,
    VMSIPCallDownloadMgr::kDomainCertificateFile, VMSIPCallDownloadMgr::kDomainKeyFile, VMSIPCallDownloadMgr::kRootCertificateFile,
    "dtmf_a.wav", "Hangup.WAV", "ring_pstn.wav",
};

bool sipPartsExist(const fs::path& frameworks, const fs::path& resources)
{
    // An empty folder joined with a part's name would give a relative path, looked up in the
    // working directory.
    if (frameworks.empty() || resources.empty())
        return false;
    const fs::path needed[] = {
        frameworks / VMSIPCallDownloadMgr::kSipSDKBundle, frameworks / VMSIPCallDownloadMgr::kSipCallAppBundle,
        frameworks / VMSIPCallDownloadMgr::kAssistantProgram, resources / VMSIPCallDownloadMgr::kRootCertificateFile,
        resources / VMSIPCallDownloadMgr::kDomainCertificateFile, resources / VMSIPCallDownloadMgr::kDomainKeyFile,
    };
    for (const fs::path& part : needed) {
        std::error_code error;
        // With the error code given, a path that cannot be examined counts as missing instead of
        // throwing.
        if (!fs::exists(part, error))
            return false;
    }
    return true;
}

fs::path applicationFrameworksFolder() { return base::CodeBundle::privateFrameworksPath(base::CodeBundle::mainBundlePath()); }

// The format's first "%@" replaced by the text.
std::string sipDownloadFormat(std::string format, const std::string& text)
{
    // "a%@b" with "X" gives "aXb"; a format without the mark comes back unchanged.
    const size_t at = format.find("%@");
    if (at != std::string::npos)
        format.replace(at, 2, text);
    return format;
}

} // namespace

std::shared_ptr<VMSIPCallDownloadMgr> VMSIPCallDownloadMgr::create() { return std::shared_ptr<VMSIPCallDownloadMgr>(new VMSIPCallDownloadMgr()); }

VMSIPCallDownloadMgr::~VMSIPCallDownloadMgr() { cleanUp(); }

// ---- Where the add-on lies ----

fs::path VMSIPCallDownloadMgr::resourcesPath()
{
    const fs::path bundle = base::CodeBundle::mainBundlePath();
    return bundle.empty() ? bundle : bundle / "Contents" / "Resources";
}

fs::path VMSIPCallDownloadMgr::installFrameworksFolder() { return VMDownloadMgr::privateFrameworksFolder(); }

fs::path VMSIPCallDownloadMgr::installResourcesFolder() { return VMDownloadMgr::resourcesFolder(); }

bool VMSIPCallDownloadMgr::isSipInstalled()
{
    // Each pair of folders must be whole by itself: frameworks in one place and resources in the
    // other do not add up to an install.
    return sipPartsExist(installFrameworksFolder(), installResourcesFolder())
        || sipPartsExist(applicationFrameworksFolder(), resourcesPath());
}

fs::path VMSIPCallDownloadMgr::sipFrameworksFolder()
{
    if (sipPartsExist(installFrameworksFolder(), installResourcesFolder()))
        return installFrameworksFolder();
    // The fallback is not checked, so a path from here does not prove that the add-on is
    // installed.
    return applicationFrameworksFolder();
}

fs::path VMSIPCallDownloadMgr::getSipPath()
{
    const fs::path frameworks = sipFrameworksFolder();
    return frameworks.empty() ? frameworks : frameworks / kSipSDKBundle;
}

std::optional<std::string> VMSIPCallDownloadMgr::getCurrentSipVersion()
{
    const fs::path sdk = getSipPath();
    if (sdk.empty())
        return std::nullopt;
    return addon_version::bundleVersionAt(sdk / "Contents" / "Info.plist");
}

bool VMSIPCallDownloadMgr::needDownloadSipWithLatestVersion(const std::optional<std::string>& latestVersion)
{
    if (!isSipInstalled())
        return true;
    const std::optional<std::string> current = getCurrentSipVersion();
    // With a version unknown on either side the installed add-on is kept, not fetched again.
    if (!latestVersion || !current)
        return false;
    return addon_version::isLaterVersion(*latestVersion, *current);
}

// ---- Downloading ----

void VMSIPCallDownloadMgr::requestDownloadWithURL(const std::string& url)
{
    if (url.empty())
        return;
    // Both refusals come before the cancel below, so a bad address leaves a running download
    // alone.
    if (!addon_package::isWebAddress(url)) {
        base::Log::warning("phone", "SIP add-on refused: not a web address");
        return;
    }
    // The old download is cancelled before its private folder is removed, so that it is not left
    // writing into a deleted folder.
    cancelDwonload();
    deleteSipCallPackage();
    if (!makePrivateFolder()) {
        // This failure reaches the delegate before requestDownloadWithURL() returns.
        tellDelegate(false);
        return;
    }
    // Kept for downloadDidComplete(), which asks for the signature by the package's address.
    m_url = url;
    net::HttpRequest request;
    request.url = url;
    net::DownloaderHandlers handlers;
    // The manager owns the downloader that receives these handlers, so a strong reference in them
    // would keep both alive.
    auto weak = weakSelf<VMSIPCallDownloadMgr>();
    handlers.onProxyChallenge = [weak](const net::ProxyChallenge&) -> std::optional<net::Credential> {
        auto manager = weak.lock();
        return manager ? manager->proxyCredential() : std::nullopt;
    };
    handlers.onComplete = [weak](const net::DownloadResult& result) {
        if (auto manager = weak.lock())
            manager->downloadDidComplete(result);
    };
    m_download = net::Downloader::create(std::move(request), m_privateFolder, std::move(handlers));
    m_download->setFallbackName(kFallbackPackageName);
    m_download->start();
}

// A folder only this user can enter, apart from the user's own folders: a
// file of the user's Downloads folder is never replaced or removed.
bool VMSIPCallDownloadMgr::makePrivateFolder()
{
    const fs::path folder = base::makePrivateTemporaryFolder("vela-sipcall-");
    if (folder.empty()) {
        base::Log::error("phone", "SIP add-on: no private folder for the download");
        return false;
    }
    m_privateFolder = folder.string();
    return true;
}

std::optional<net::Credential> VMSIPCallDownloadMgr::proxyCredential() const
{
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    const std::optional<std::string> domain = util ? util->getProductDomain() : std::nullopt;
    // Without a format or a product domain there is no address to look credentials up for, and the
    // challenge goes unanswered.
    if (m_downloadString.empty() || !domain)
        return std::nullopt;
    std::string name;
    std::string password;
    if (!util->getProxyName(name, password, sipDownloadFormat(m_downloadString, *domain)))
        return std::nullopt;
    return net::Credential { name, password };
}

void VMSIPCallDownloadMgr::downloadDidComplete(const net::DownloadResult& result)
{
    m_download = nullptr;
    if (result.error || result.path.empty()) {
        base::Log::warning("phone", "SIP add-on download failed");
        deleteSipCallPackage();
        tellDelegate(false);
        return;
    }
    // Nothing is installed yet: the archive waits here until its signature arrives.
    m_downloadPath = result.path;
    auto weak = weakSelf<VMSIPCallDownloadMgr>();
    m_signatureFetch = addon_package::fetchSignature(m_url, [weak](std::optional<std::string> signature) {
        if (auto manager = weak.lock())
            manager->signatureDidArrive(std::move(signature));
    });
}

void VMSIPCallDownloadMgr::signatureDidArrive(std::optional<std::string> signature)
{
    m_signatureFetch = nullptr;
    // A signature that could not be fetched becomes empty, which downloadDidFinishAtPath()
    // refuses.
    m_packageSignature = signature.value_or("");
    const bool installed = downloadDidFinishAtPath(m_downloadPath);
    // The package goes whether or not the install worked, but only after it, since this clears the
    // path and signature the install reads. The delegate hears last, when no trace of the download
    // is left.
    deleteSipCallPackage();
    tellDelegate(installed);
}

void VMSIPCallDownloadMgr::tellDelegate(bool installed)
{
    auto delegate = m_sipDelegate.lock();
    if (!delegate)
        return;
    if (installed)
        delegate->sipDownloadDidFinished();
    else
        delegate->sipDownloadDidFailed();
}

void VMSIPCallDownloadMgr::cancelDwonload()
{
    // The member is emptied before cancel(), so isDownloading() no longer counts this download
    // while it is being stopped. The delegate is not told of a cancel.
    if (auto download = std::exchange(m_download, nullptr))
        download->cancel();
    m_signatureFetch = nullptr;
}

void VMSIPCallDownloadMgr::cleanUp()
{
    m_downloadString.clear();
    m_downloadPath.clear();
    // The delegate is let go before the rest is torn down, so it hears nothing more from this
    // manager.
    m_sipDelegate.reset();
    cancelDwonload();
    deleteSipCallPackage();
}

// ---- Installing ----

bool VMSIPCallDownloadMgr::downloadDidFinishAtPath(const fs::path& archive)
{
    if (archive.empty())
        return false;
    // Preset for the log, because an empty signature skips the check that would fill in a reason.
    std::string problem = "no signature came with the package";
    if (m_packageSignature.empty() || !addon_package::isSignedByTrustedKey(archive, m_packageSignature, problem)) {
        base::Log::warning("phone", "SIP add-on refused: " + problem);
        return false;
    }
    // Unpacking comes only after the signature check, so an unverified archive is never opened
    // here.
    const fs::path unpacked = addon_package::unpackedFolder(archive);
    if (!addon_package::unpack(archive, unpacked, problem)) {
        base::Log::warning("phone", "SIP add-on not unpacked: " + problem);
        return false;
    }
    return installUnpacked(unpacked / kPackageFolder);
}

bool VMSIPCallDownloadMgr::installUnpacked(const fs::path& unpacked)
{
    // All parts go to the installer in one call, not one by one, so that they are installed as one
    // set.
    std::vector<net::PlacedItem> items;
    for (size_t i = 0; i < std::size(kSipParts); ++i)
        items.push_back({ unpacked / kSipParts[i], i < kFrameworkPartCount ? installFrameworksFolder() : installResourcesFolder() });
    std::string problem;
    // Copying goes through the virtual copyItem(), so a subclass can replace that step for the
    // whole install.
    const net::ItemSetInstaller installer([this](const fs::path& source, const fs::path& target) { return copyItem(source, target); });
    if (!installer.install(items, problem)) {
        base::Log::warning("phone", "SIP add-on not installed: " + problem);
        return false;
    }
    return true;
}

bool VMSIPCallDownloadMgr::copyFile(const fs::path& file, const fs::path& folder)
{
    std::error_code error;
    // The target folder must exist already; it is not created here.
    if (file.empty() || folder.empty() || !fs::exists(file, error) || !fs::exists(folder, error))
        return false;
    std::string problem;
    const net::ItemSetInstaller installer([this](const fs::path& source, const fs::path& target) { return copyItem(source, target); });
    if (!installer.install({ { file, folder } }, problem)) {
        base::Log::warning("phone", "SIP add-on part not copied: " + problem);
        return false;
    }
    return true;
}

std::error_code VMSIPCallDownloadMgr::copyItem(const fs::path& source, const fs::path& target)
{
    return net::ItemSetInstaller::copyItem(source, target);
}

void VMSIPCallDownloadMgr::deleteSipCallPackage()
{
    m_packageSignature.clear();
    m_downloadPath.clear();
    // With no folder there is nothing to remove, which makes repeated calls harmless.
    if (m_privateFolder.empty())
        return;
    std::error_code error;
    // The folder's name is forgotten before the removal, and a failed removal is ignored.
    fs::remove_all(std::exchange(m_privateFolder, {}), error);
}
