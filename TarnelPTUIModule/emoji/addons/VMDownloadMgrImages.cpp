/*
 * Fetches the high-resolution image bundle and the SIP package, each through a downloader member
 * of its own. The image address is built from the product domain and the application's version;
 * the finished package is verified, unpacked and copied to the private frameworks folder, and a
 * failed address can lead to a second request. For SIP the web service is asked, the installed
 * version is compared and an address handed in is downloaded. A new address replaces the
 * downloader held for that package, while a repeat of the running one is ignored.
 */
#include "emoji/VMDownloadMgr.h"

#include "base/Log.h"
#include "core/VPPTUtilHelper.h"
#include "emoji/AddOnPackage.h"
#include "emoji/AddOnVersion.h"

// The high-resolution images follow the application's version; the SIP
// package is only fetched here (the phone installs its own package).

namespace {

// Stands in for the version in the second address, and its presence in a failed address shows that
// the second try has been used up.
constexpr const char* kRetinaImagesLatest = "latest";

// A macOS bundle keeps its Info.plist under Contents; the version read from it tells which images
// are installed.
std::filesystem::path downloadMgrRetinaPropertyList()
{
    return VMDownloadMgr::privateFrameworksFolder() / VMDownloadMgr::kRetinaImagesBundle / "Contents" / "Info.plist";
}

} // namespace

void VMDownloadMgr::checkUpdateForRetinaImages()
{
    const std::optional<std::string> version = applicationVersion();
    // The version wanted is the application's own, so no web-service check is needed before the
    // download.
    if (!needDownloadWithLatestVersion(version, addon_version::bundleVersionAt(downloadMgrRetinaPropertyList())))
        return;
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    const std::optional<std::string> domain = util ? util->getProductDomain() : std::nullopt;
    if (!domain || domain->empty())
        return;
    // For version 1.2.3 the domain is followed by "/client/1.2.3/MacRetinaRes.zip".
    requestDownloadRetinaImagesWithURL(*domain + "/client/" + *version + "/MacRetinaRes.zip");
}

void VMDownloadMgr::requestDownloadRetinaImagesWithURL(const std::string& url)
{
    if (url.empty() || !addon_package::isWebAddress(url))
        return;
    if (m_retinaImagesDownloader && m_retinaImagesDownloader->isDownloading() && m_retinaImagesDownloader->url() == url)
        return;
    // Emptied before cleanUp, so that a late report of the old downloader matches no member and is
    // dropped.
    if (VMDownloaderRef old = std::exchange(m_retinaImagesDownloader, nullptr))
        old->cleanUp();
    m_retinaImagesDownloader = makeDownloader(url, false);
    m_retinaImagesDownloader->start();
}

void VMDownloadMgr::verifyThenInstallRetinaImages(const std::filesystem::path& package, const std::string& url)
{
    // Held weakly, since the manager may be gone when the check answers; the result is then
    // ignored.
    auto weak = weakSelf<VMDownloadMgr>();
    m_retinaImagesSignatureCheck = addon_package::verifySignedPackage(package, url, [weak, package](bool verified) {
        if (auto manager = weak.lock()) {
            manager->m_retinaImagesSignatureCheck = nullptr;
            if (verified)
                manager->unzipRetinaImages(package);
        }
    });
}

// An image package that is not installed is left in place.
bool VMDownloadMgr::unzipRetinaImages(const std::filesystem::path& package)
{
    const std::filesystem::path folder = addon_package::unpackedFolder(package);
    std::string problem;
    if (!addon_package::unpack(package, folder, problem)) {
        base::Log::warning("addons", "image add-on not unpacked: " + problem);
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(privateFrameworksFolder(), error);
    // Leaves before removePackage, which runs only once the bundle has been copied.
    if (!copyFile(folder / kRetinaImagesBundle, privateFrameworksFolder(), kPromptRetinaImages))
        return false;
    addon_package::removePackage(package);
    return true;
}

// A failed address holding the application's version is tried once more
// with "latest" in its place.
void VMDownloadMgr::retinaImagesDownloadDidFail(const VMDownloaderError& error)
{
    std::string url = error.failingURLString();
    const std::optional<std::string> version = applicationVersion();
    // An empty version has to be refused: find would match it at position 0, and replace would put
    // "latest" in front of the whole address.
    if (url.find(kRetinaImagesLatest) != std::string::npos || !version || version->empty())
        return;
    const size_t at = url.find(*version);
    if (at == std::string::npos)
        return;
    // "/client/1.2.3/MacRetinaRes.zip" becomes "/client/latest/MacRetinaRes.zip". If that fails as
    // well, the test for "latest" above ends the matter, so there is no endless loop.
    url.replace(at, version->size(), kRetinaImagesLatest);
    // The address is a local copy, which matters because this call cleans up the downloader that
    // reported the failure.
    requestDownloadRetinaImagesWithURL(url);
}

void VMDownloadMgr::checkUpdateForSipCall()
{
    // Cleared first, so that a check that cannot be sent leaves no earlier id behind.
    m_sipcallDwonloadRequestId.clear();
    if (auto requestId = requestWebServiceCheck(kWebCheckSipCall))
        m_sipcallDwonloadRequestId = *requestId;
}

// Not installed means download, whatever the latest version; otherwise the installed bundle's
// version decides.
bool VMDownloadMgr::needDownloadSipCallWithLatestVersion(const std::optional<std::string>& latestVersion)
{
    if (!isSipCallInstalled())
        return true;
    const auto plist = sipCallFrameworksFolder() / kSipSDKBundle / "Contents" / "Info.plist";
    return needDownloadWithLatestVersion(latestVersion, addon_version::bundleVersionAt(plist));
}

void VMDownloadMgr::requestDownloadSipCallWithURL(const std::string& url)
{
    if (url.empty() || !addon_package::isWebAddress(url))
        return;
    if (m_sipcallDownloader && m_sipcallDownloader->isDownloading() && m_sipcallDownloader->url() == url)
        return;
    // Reached for a first or a different address; a download of another address is given up for
    // the new one.
    if (VMDownloaderRef old = std::exchange(m_sipcallDownloader, nullptr))
        old->cleanUp();
    m_sipcallDownloader = makeDownloader(url, true);
    m_sipcallDownloader->start();
}
