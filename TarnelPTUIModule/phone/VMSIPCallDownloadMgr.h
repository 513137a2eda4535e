#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "base/Object.h"

class VMSIPCallHelper;

// Downloads and installs the SIP add-on (the phone's SDK, its call helper,
// the assistant program, certificates and sounds) into the application.
//
// Only the installed test is built: the download, the version rule and the
// install are not built yet, so the add-on is never fetched, and the SIP
// call helper does not make one until it is.
class VMSIPCallDownloadMgr : public base::Object {
public:
    // The two PEM files of the service's web domain among the add-on's resources.
    static constexpr const char* kDomainCertificateFile = "vela.us.crt.pem";
    static constexpr const char* kDomainKeyFile = "vela.us.key.pem";
    static constexpr const char* kRootCertificateFile = "root_cert_.pem";

    // YES only when the SDK bundle, the call helper bundle and the assistant
    // program are in the application's private frameworks folder, and the
    // root certificate, the domain certificate and the domain key in its
    // resources folder. The sound files are not needed for it.
    static bool isSipInstalled();
    // The application's resources folder: Contents/Resources of the main bundle.
    static std::filesystem::path resourcesPath();

    virtual void cleanUp() { }
    // Whether the add-on must be fetched for the latest version. Not built yet: NO.
    virtual bool needDownloadSipWithLatestVersion(const std::string& /*latestVersion*/) { return false; }
    virtual void requestDownloadWithURL(const std::string& /*url*/) { }
    void setSipDelegate(std::weak_ptr<VMSIPCallHelper> delegate) { m_sipDelegate = std::move(delegate); }

protected:
    VMSIPCallDownloadMgr() = default;

    std::weak_ptr<VMSIPCallHelper> m_sipDelegate;
};
