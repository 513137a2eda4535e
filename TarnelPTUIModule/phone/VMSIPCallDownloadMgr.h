#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "base/Object.h"

#include "net/Forward.h"

// What the add-on's download tells its owner.
class VMSIPCallDownloadDelegate {
public:
    virtual ~VMSIPCallDownloadDelegate() = default;
    // The add-on is installed.
    virtual void sipDownloadDidFinished() { }
    // The download, the signature check, the unpacking or the install failed;
    // the add-on installed before, if any, is as it was.
    virtual void sipDownloadDidFailed() { }
};

// Downloads and installs the SIP add-on (the phone's SDK, its call helper,
// the assistant program, certificates and sounds), and answers whether it
// is installed and whether a newer one must be fetched.
//
// The package is saved in a private temporary folder of its own, used only
// once its signature by the trusted add-on key is checked, unpacked there
// with the platform's safe unzip and installed with the user's own rights
// into the per-user add-on folders, all its parts together: a failure keeps
// the earlier install whole.
class VMSIPCallDownloadMgr : public base::Object {
public:
    // The two PEM files of the service's web domain among the add-on's resources.
    static constexpr const char* kDomainCertificateFile = "vela.us.crt.pem";
    static constexpr const char* kDomainKeyFile = "vela.us.key.pem";
    static constexpr const char* kRootCertificateFile = "root_cert_.pem";
    static constexpr const char* kSipSDKBundle = "vSIPSDK.bundle";
    static constexpr const char* kSipCallAppBundle = "vSipCallApp.bundle";
    static constexpr const char* kAssistantProgram = "VelaAssistant";
    // The package's one folder.
    static constexpr const char* kPackageFolder = "sipcall";
    // The name a package is saved under when the server suggests none.
    static constexpr const char* kFallbackPackageName = "sipcall.zip";

    static std::shared_ptr<VMSIPCallDownloadMgr> create();
    ~VMSIPCallDownloadMgr() override;

    // YES only when the SDK bundle, the call helper bundle and the assistant
    // program are in a private frameworks folder, and the root certificate,
    // the domain certificate and the domain key in the resources folder
    // beside it: the per-user install, or the application's own folders where
    // the add-on came with the application. The sound files are not needed for it.
    static bool isSipInstalled();
    // Where this manager installs: the per-user add-on folders.
    static std::filesystem::path installFrameworksFolder();
    static std::filesystem::path installResourcesFolder();
    // The frameworks folder of the add-on in use: the per-user install when
    // it is whole, else the application's own private frameworks folder.
    static std::filesystem::path sipFrameworksFolder();
    // The application's resources folder: Contents/Resources of the main bundle.
    static std::filesystem::path resourcesPath();

    // The SDK bundle of the add-on in use.
    static std::filesystem::path getSipPath();
    // "CFBundleVersion" of the SDK bundle's Contents/Info.plist; nil when unreadable.
    static std::optional<std::string> getCurrentSipVersion();
    // Not installed: YES. Otherwise YES only when both versions have four
    // parts and the latest is greater in the first three, compared as integers.
    virtual bool needDownloadSipWithLatestVersion(const std::optional<std::string>& latestVersion);

    // Starts fetching the package from a web address; an empty or other
    // address is ignored. A running download is cancelled first.
    virtual void requestDownloadWithURL(const std::string& url);
    void cancelDwonload();
    virtual void cleanUp();
    bool isDownloading() const { return m_download != nullptr || m_signatureFetch != nullptr; }

    // Checks the saved package against the signature fetched with it,
    // unpacks it and installs its parts. NO, installing nothing, for an empty
    // path, an unverified package, one that does not unpack or lacks a part,
    // and a failed copy.
    bool downloadDidFinishAtPath(const std::filesystem::path& archive);
    // Puts one file or folder into the folder under its own name, replacing
    // an earlier one only once the copy is whole. NO when either path is
    // empty or the file does not exist.
    bool copyFile(const std::filesystem::path& file, const std::filesystem::path& folder);
    // Removes the private folder of the download: the archive and its unpacked folder.
    void deleteSipCallPackage();

    // A format with one "%@" into which the product's web address is put to
    // name the address whose proxy credentials answer a proxy's challenge.
    const std::string& downloadString() const { return m_downloadString; }
    void setDownloadString(std::string format) { m_downloadString = std::move(format); }
    // Where the package was saved; empty while none is.
    const std::filesystem::path& downloadPath() const { return m_downloadPath; }
    void setSipDelegate(std::weak_ptr<VMSIPCallDownloadDelegate> delegate) { m_sipDelegate = std::move(delegate); }

protected:
    VMSIPCallDownloadMgr() = default;

    // Copies one part of the add-on to its staging place; answers the error.
    virtual std::error_code copyItem(const std::filesystem::path& source, const std::filesystem::path& target);

private:
    bool makePrivateFolder();
    void downloadDidComplete(const net::DownloadResult& result);
    void signatureDidArrive(std::optional<std::string> signature);
    std::optional<net::Credential> proxyCredential() const;
    bool installUnpacked(const std::filesystem::path& unpacked);
    void tellDelegate(bool installed);

    std::shared_ptr<net::Downloader> m_download;
    std::shared_ptr<base::Object> m_signatureFetch;
    std::string m_url;
    std::string m_packageSignature;
    std::filesystem::path m_privateFolder;
    std::filesystem::path m_downloadPath;
    std::string m_downloadString;
    std::weak_ptr<VMSIPCallDownloadDelegate> m_sipDelegate;
};
