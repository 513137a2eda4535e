#include "emoji/VMCodeSnippetUploadDownloadMgr.h"

#include "base/Singleton.h"

namespace {

// The shared manager until the transfers are built: no files, no downloads.
class IdleSnippetManager final : public VMCodeSnippetUploadDownloadMgr { };

base::Singleton<VMCodeSnippetUploadDownloadMgr>& sharedManager()
{
    static base::Singleton<VMCodeSnippetUploadDownloadMgr> instance(
        [] { return std::shared_ptr<VMCodeSnippetUploadDownloadMgr>(std::make_shared<IdleSnippetManager>()); });
    return instance;
}

} // namespace

VMCodeSnippetUploadDownloadMgr* VMCodeSnippetUploadDownloadMgr::sharedInstance() { return sharedManager().get(); }

void VMCodeSnippetUploadDownloadMgr::setSharedInstanceForTesting(std::shared_ptr<VMCodeSnippetUploadDownloadMgr> manager)
{
    sharedManager().setForTesting(std::move(manager));
}
