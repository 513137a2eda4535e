/*
 * Takes the code-snippet add-on from its dialog to the installed framework. The dialog's first
 * button sends the web-service check; an address handed over later starts the download on the
 * dialog's own downloader. The downloader callbacks serve the image package too and tell the two
 * apart by comparing object addresses. A finished package passes the signature check, is unpacked,
 * has its digest stored and is copied in two pieces, and only then does the chat manager hear of
 * success. m_codeSnippetDownloader is the state the steps share: while it is null there is no
 * dialog, and late requests or reports for it are dropped.
 */
#include "emoji/VMDownloadMgr.h"

#include <system_error>

#include "VCommonUI/VPBundleHelper.h"
#include "base/Log.h"
#include "base/UserDefaults.h"
#include "core/PTManagers.h"
#include "emoji/AddOnPackage.h"
#include "emoji/AddOnVersion.h"
#include "messaging/VMChatMgr.h"
#include "net/PackageVerifier.h"
#include "net/ZipExtractor.h"
#include "ui/Window.h"

// The code-snippet add-on: its dialog, the update check, the download, the
// signature check and the install of its two pieces.

void VMDownloadMgr::showCodeSnippetDownloadDlg()
{
    // A dialog already on screen is brought forward and kept, so asking twice does not throw away
    // a download in progress.
    if (m_codeSnippetDownloader && m_codeSnippetDownloader->window() && m_codeSnippetDownloader->window()->isVisible()) {
        m_codeSnippetDownloader->window()->makeKeyAndOrderFront();
        return;
    }
    // The member is emptied before cleanUp runs, so a report the old downloader sends meanwhile no
    // longer matches in the callbacks below.
    if (VMDownloaderRef old = std::exchange(m_codeSnippetDownloader, nullptr))
        old->cleanUp();
    // Made without an address: requestDownloadCodeSnippetWithURL sets it once it is known.
    m_codeSnippetDownloader = makeDownloader(std::string(), true);
    m_codeSnippetDownloader->showOnWindow(nullptr);
    m_codeSnippetDownloader->setTitle(VPBundleHelper::localizedString("LN_Code_Snippet_Download_Title_31934"));
    m_codeSnippetDownloader->setMessage(VPBundleHelper::localizedString("LN_Code_Snippet_Download_Msg_31934"));
    m_codeSnippetDownloader->setupUIForInitial();
}

// Lets go of both the dialog and the pending signature check. Afterwards a late address is ignored
// and codeSnippetInstallFailed skips the dialog. Calling it with nothing open does no harm, since
// both members may already be null.
void VMDownloadMgr::closeCodeSnippetDownloadDlg()
{
    if (VMDownloaderRef old = std::exchange(m_codeSnippetDownloader, nullptr))
        old->cleanUp();
    m_codeSnippetSignatureCheck = nullptr;
}

void VMDownloadMgr::downloaderPerformActionOnButton(VMDownloader& downloader, int button)
{
    // Buttons of a downloader that has been replaced or closed are ignored.
    if (&downloader != m_codeSnippetDownloader.get())
        return;
    if (button == VMDownloader::kSecondButton) {
        closeCodeSnippetDownloadDlg();
        return;
    }
    if (button != VMDownloader::kFirstButton)
        return;
    checkUpdateForCodeSnippet();
    // Read again after the check, because the calls below need a dialog that is still there.
    if (!m_codeSnippetDownloader)
        return;
    // The initial layout comes first, so that the disabled button and the progress indicator are
    // laid over it. The disabled button keeps a second press from sending another check.
    m_codeSnippetDownloader->setupUIForInitial();
    m_codeSnippetDownloader->setFirstButtonEnabled(false);
    m_codeSnippetDownloader->setProgressIndicatorHidden(false);
}

void VMDownloadMgr::checkUpdateForCodeSnippet()
{
    // Cleared first, so that a check that cannot be sent leaves an empty id and not that of an
    // earlier request.
    m_codeSnippetDownloadRequestId.clear();
    if (auto requestId = requestWebServiceCheck(kWebCheckCodeSnippet))
        m_codeSnippetDownloadRequestId = *requestId;
}

// A missing add-on needs the download whatever the latest version is, even when none is given.
// Otherwise that version is compared with the one in the installed framework's Info.plist.
bool VMDownloadMgr::needDownloadCodeSnipperWithLatestVersion(const std::optional<std::string>& latestVersion)
{
    if (!isCodeSnippetInstalled())
        return true;
    const auto plist = privateFrameworksFolder() / kCodeSnippetFramework / "Versions" / "A" / "Resources" / "Info.plist";
    return needDownloadWithLatestVersion(latestVersion, addon_version::bundleVersionAt(plist));
}

// Only a web address is fetched: any other scheme installs nothing, and
// the chat waiting for the editor hears that it failed.
void VMDownloadMgr::requestDownloadCodeSnippetWithURL(const std::string& url)
{
    // The downloader belongs to the dialog, so an address that arrives after the dialog was closed
    // starts nothing.
    if (!m_codeSnippetDownloader)
        return;
    if (url.empty()) {
        m_codeSnippetDownloader->setupUIForDownloadFailed();
        return;
    }
    if (!addon_package::isWebAddress(url)) {
        base::Log::warning("addons", "code-snippet add-on refused: not a web address");
        tellChatManagerCodeSnippetDownloaded(false);
        m_codeSnippetDownloader->setupUIForDownloadFailed();
        return;
    }
    // A repeat of the running address changes nothing; a different address is set on the same
    // downloader and started.
    if (m_codeSnippetDownloader->isDownloading() && m_codeSnippetDownloader->url() == url)
        return;
    m_codeSnippetDownloader->setURL(url);
    m_codeSnippetDownloader->start();
}

// Only the snippet dialog has a downloading state to show; the same report from the image
// downloader is passed over.
void VMDownloadMgr::downloaderDidBegin(VMDownloader& downloader)
{
    if (&downloader == m_codeSnippetDownloader.get())
        m_codeSnippetDownloader->setupUIForDownloading();
}

// A downloader that has since been replaced matches neither member, so its package is not
// installed.
void VMDownloadMgr::downloaderDidFinished(VMDownloader& downloader)
{
    if (&downloader == m_codeSnippetDownloader.get())
        codeSnippetDownloadDidFinish(downloader.filePath());
    else if (&downloader == m_retinaImagesDownloader.get())
        verifyThenInstallRetinaImages(downloader.filePath(), downloader.url());
}

// For the snippet a failure is final and the waiting chat is told; for the images it may lead to
// one more try at another address.
void VMDownloadMgr::downloaderDidFailed(VMDownloader& downloader, const VMDownloaderError& error)
{
    if (&downloader == m_codeSnippetDownloader.get()) {
        tellChatManagerCodeSnippetDownloaded(false);
        m_codeSnippetDownloader->setupUIForDownloadFailed();
    } else if (&downloader == m_retinaImagesDownloader.get()) {
        retinaImagesDownloadDidFail(error);
    }
}

// The package is used only once its signature is checked.
void VMDownloadMgr::codeSnippetDownloadDidFinish(const std::filesystem::path& package)
{
    // The manager is held weakly, as it may be gone when the check answers; the path is captured
    // by value, because the reference passed in need not live that long.
    auto weak = weakSelf<VMDownloadMgr>();
    m_codeSnippetSignatureCheck = addon_package::verifySignedPackage(package, m_codeSnippetDownloader->url(), [weak, package](bool verified) {
        auto manager = weak.lock();
        if (!manager)
            return;
        manager->m_codeSnippetSignatureCheck = nullptr;
        // The order matters: || stops at the first failure, so an unverified package is never
        // unpacked. The installed test comes last and looks at the result of the copying, not just
        // at its return value.
        if (!verified || !manager->unzipCodeSnippet(package) || !isCodeSnippetInstalled()) {
            manager->codeSnippetInstallFailed(package);
            return;
        }
        tellChatManagerCodeSnippetDownloaded(true);
        // The path is the callback's own copy, so it stays valid while the downloader it came from
        // is let go.
        manager->deleteCodeSnippetPackage(package);
        manager->closeCodeSnippetDownloadDlg();
    });
}

// The common end of a failed check, unpacking or copy. The dialog is tested because the user may
// have closed it during the check.
void VMDownloadMgr::codeSnippetInstallFailed(const std::filesystem::path& package)
{
    deleteCodeSnippetPackage(package);
    tellChatManagerCodeSnippetDownloaded(false);
    if (m_codeSnippetDownloader)
        m_codeSnippetDownloader->setupUIForDownloadFailed();
}

// Unpacked with the platform's safe unzip (nothing lands outside the
// folder); the component's digest is recorded from the verified package, so
// that the loader refuses any other library in its place.
bool VMDownloadMgr::unzipCodeSnippet(const std::filesystem::path& package)
{
    const std::filesystem::path folder = addon_package::unpackedFolder(package);
    std::string problem;
    if (!addon_package::unpack(package, folder, problem)) {
        base::Log::warning("addons", "code-snippet add-on not unpacked: " + problem);
        return false;
    }
    // Taken from the unpacked executable before anything is copied; if it cannot be read, the
    // installed files and the stored digest stay as they were.
    const auto digest = net::PackageVerifier::sha256OfFile(folder / kCodeSnippetFramework / kCodeSnippetExecutable);
    if (!digest)
        return false;
    // The error_code overloads keep a failure from throwing, and a folder that already exists is
    // no error.
    std::error_code error;
    std::filesystem::create_directories(privateFrameworksFolder(), error);
    std::filesystem::create_directories(resourcesFolder(), error);
    // Stored ahead of the copy, so that the new library does not sit in its folder beside an older
    // digest.
    base::UserDefaults::standardUserDefaults()->setString(digest->hex(), kCodeSnippetDigestSetting);
    // The properties are copied only after the framework has been; a failure of either makes the
    // whole install fail.
    return copyFile(folder / kCodeSnippetFramework, privateFrameworksFolder(), kPromptCodeSnippet)
        && copyFile(folder / kCodeSnippetProperties, resourcesFolder(), kPromptCodeSnippet);
}

void VMDownloadMgr::deleteCodeSnippetPackage(const std::filesystem::path& package) { addon_package::removePackage(package); }

void VMDownloadMgr::tellChatManagerCodeSnippetDownloaded(bool success)
{
    // Without a chat manager there is nobody to tell and the result is dropped.
    if (auto chats = ptmanagers::chatMgr())
        chats->onCodeSnippetBundleDownload(success);
}
