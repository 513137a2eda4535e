#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "VCommonUI/VMAuthentication.h"
#include "VCommonUI/VMDownloader.h"
#include "base/Object.h"

// Fetches the add-ons the client does not ship (the code-snippet editing
// component with its properties, the high-resolution images, the SIP phone
// package): asks the web service for the newest version, downloads the
// package, checks its signature, unpacks it and installs its pieces into the
// user's add-on folders, asking for administrator rights when a piece cannot
// be replaced. Also answers whether an add-on is installed.
class VMDownloadMgr : public base::Object, public VMDownloaderDelegate, public VMAuthenticationDelegate {
public:
    // isInstalledForType: types.
    static constexpr int kCodeSnippetAddon = 1;
    static constexpr int kRetinaImagesAddon = 2;
    static constexpr int kPhoneAddon = 3;
    // checkUpdateForType: types.
    static constexpr int kCheckCodeSnippet = 1;
    static constexpr int kCheckSipCall = 3;
    static constexpr int kCheckRetinaImages = 4;
    // Copy and prompt types.
    static constexpr int kPromptCodeSnippet = 1;
    static constexpr int kPromptScreenShot = 2;
    static constexpr int kPromptSipCall = 3;
    static constexpr int kPromptRetinaImages = 4;
    // The web service's check codes.
    static constexpr int32_t kWebCheckCodeSnippet = 5;
    static constexpr int32_t kWebCheckSipCall = 4;
    // The file system's "no write permission" error.
    static constexpr int kNoWritePermissionError = 513;

    static constexpr const char* kCodeSnippetFramework = "Scintilla.framework";
    static constexpr const char* kCodeSnippetExecutable = "Scintilla";
    static constexpr const char* kCodeSnippetProperties = "Embedded.properties";
    static constexpr const char* kRetinaImagesBundle = "vMacResRetina.bundle";
    static constexpr const char* kSipSDKBundle = "vSIPSDK.bundle";
    // The user default holding the public key (64 hexadecimal digits) whose
    // signature a downloaded add-on package must carry; the signature is
    // served beside the package, at its address followed by kSignatureSuffix.
    static constexpr const char* kAddOnSigningKeySetting = "VMAddOnSigningPublicKey";
    static constexpr const char* kSignatureSuffix = ".sig";
    // The user default holding the SHA-256 of the editing component as it
    // was installed; the component is loaded only while it matches.
    static constexpr const char* kCodeSnippetDigestSetting = "VMCodeSnippetComponentSHA256";

    static std::shared_ptr<VMDownloadMgr> create();
    ~VMDownloadMgr() override;

    // The add-ons' folders: the per-user install folders of the platform's
    // package installer, in the places of the application's private
    // frameworks and resources folders.
    static std::filesystem::path privateFrameworksFolder();
    static std::filesystem::path resourcesFolder();
    static std::filesystem::path codeSnippetExecutablePath();
    // The application's own private frameworks folder, where the phone's package lies.
    static std::filesystem::path sipCallFrameworksFolder();

    static bool isInstalledForType(int type);
    static bool isCodeSnippetInstalled();
    static bool isSipCallInstalled();
    static bool isRetinaImagesInstalled() { return true; }
    // "CFBundleVersion" of the application's own information.
    static std::optional<std::string> applicationVersion();
    static bool needDownloadWithLatestVersion(const std::optional<std::string>& latestVersion,
                                              const std::optional<std::string>& currentVersion);

    virtual void checkUpdateForType(int type);
    virtual void checkUpdateReturn(const std::optional<std::string>& version, const std::optional<std::string>& downloadURL,
                                   const std::optional<std::string>& releaseNote, const std::optional<std::string>& requestId,
                                   uint32_t result);
    virtual void cleanUp();

    bool copyFile(const std::filesystem::path& source, const std::filesystem::path& folder, int type);
    bool authRemovePath(const std::filesystem::path& path, int promptType);
    bool authCopyPath(const std::filesystem::path& source, const std::filesystem::path& target, int promptType);
    std::string authenticationGetPromptText() override;

    // VMDownloaderDelegate
    std::optional<net::Credential> downloaderRequestCredential(VMDownloader& downloader) override;
    void downloaderDidBegin(VMDownloader& downloader) override;
    void downloaderDidFinished(VMDownloader& downloader) override;
    void downloaderDidFailed(VMDownloader& downloader, const VMDownloaderError& error) override;
    void downloaderPerformActionOnButton(VMDownloader& downloader, int button) override;

    const VMDownloaderRef& codeSnippetDownloader() const { return m_codeSnippetDownloader; }
    const VMDownloaderRef& retinaImagesDownloader() const { return m_retinaImagesDownloader; }
    const VMDownloaderRef& sipcallDownloader() const { return m_sipcallDownloader; }

protected:
    VMDownloadMgr() = default;

    // The file operations of an install, which answer the file system's error.
    virtual std::error_code removeItem(const std::filesystem::path& path);
    virtual std::error_code copyItem(const std::filesystem::path& source, const std::filesystem::path& target);

private:
    // The code-snippet add-on.
    void showCodeSnippetDownloadDlg();
    void closeCodeSnippetDownloadDlg();
    void checkUpdateForCodeSnippet();
    bool needDownloadCodeSnipperWithLatestVersion(const std::optional<std::string>& latestVersion);
    void requestDownloadCodeSnippetWithURL(const std::string& url);
    void codeSnippetDownloadDidFinish(const std::filesystem::path& package);
    bool unzipCodeSnippet(const std::filesystem::path& package);
    void deleteCodeSnippetPackage(const std::filesystem::path& package);
    void codeSnippetInstallFailed(const std::filesystem::path& package);
    static void tellChatManagerCodeSnippetDownloaded(bool success);
    // The high-resolution images and the SIP package.
    void checkUpdateForRetinaImages();
    void requestDownloadRetinaImagesWithURL(const std::string& url);
    void verifyThenInstallRetinaImages(const std::filesystem::path& package, const std::string& url);
    bool unzipRetinaImages(const std::filesystem::path& package);
    void retinaImagesDownloadDidFail(const VMDownloaderError& error);
    void checkUpdateForSipCall();
    bool needDownloadSipCallWithLatestVersion(const std::optional<std::string>& latestVersion);
    void requestDownloadSipCallWithURL(const std::string& url);
    VMDownloaderRef makeDownloader(const std::string& url, bool showIndicatorAlert);
    static std::filesystem::path downloadsFolder();
    static std::optional<std::string> requestWebServiceCheck(int32_t code);

    VMDownloaderRef m_codeSnippetDownloader;
    std::string m_codeSnippetDownloadRequestId;
    VMDownloaderRef m_sipcallDownloader;
    std::string m_sipcallDwonloadRequestId;
    VMDownloaderRef m_retinaImagesDownloader;
    // Each add-on's pending signature check: one add-on's check, or closing
    // the snippet dialog, never drops the other's.
    std::shared_ptr<base::Object> m_codeSnippetSignatureCheck;
    std::shared_ptr<base::Object> m_retinaImagesSignatureCheck;
    int m_downloadType { 0 };
};
