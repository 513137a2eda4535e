#include "phone/VMSIPCallDownloadMgr.h"

#include <system_error>

#include "base/CodeBundle.h"

std::filesystem::path VMSIPCallDownloadMgr::resourcesPath()
{
    const std::filesystem::path bundle = base::CodeBundle::mainBundlePath();
    return bundle.empty() ? bundle : bundle / "Contents" / "Resources";
}

bool VMSIPCallDownloadMgr::isSipInstalled()
{
    const std::filesystem::path frameworks = base::CodeBundle::privateFrameworksPath(base::CodeBundle::mainBundlePath());
    const std::filesystem::path resources = resourcesPath();
    if (frameworks.empty() || resources.empty())
        return false;
    const std::filesystem::path needed[] = {
        frameworks / "vSIPSDK.bundle",          frameworks / "vSipCallApp.bundle", frameworks / "VelaAssistant",
        resources / kRootCertificateFile, resources / kDomainCertificateFile, resources / kDomainKeyFile,
    };
    for (const std::filesystem::path& part : needed) {
        std::error_code error;
        if (!std::filesystem::exists(part, error))
            return false;
    }
    return true;
}
