#include "emoji/VMCodeSnippetUploadDownloadMgr.h"

#include "base/Singleton.h"

namespace {

base::Singleton<VMCodeSnippetUploadDownloadMgr>& sharedManager()
{
    static base::Singleton<VMCodeSnippetUploadDownloadMgr> instance(
        [] { return std::shared_ptr<VMCodeSnippetUploadDownloadMgr>(new VMCodeSnippetUploadDownloadMgr()); });
    return instance;
}

} // namespace

VMCodeSnippetUploadDownloadMgr* VMCodeSnippetUploadDownloadMgr::sharedInstance() { return sharedManager().get(); }

void VMCodeSnippetUploadDownloadMgr::setSharedInstanceForTesting(std::shared_ptr<VMCodeSnippetUploadDownloadMgr> manager)
{
    sharedManager().setForTesting(std::move(manager));
}
