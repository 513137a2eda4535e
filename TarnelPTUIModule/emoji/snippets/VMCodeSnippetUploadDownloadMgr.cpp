/*
 * Hands out the one shared manager; the static holder is constructed on the first call and kept
 * for later ones.
 */
#include "emoji/VMCodeSnippetUploadDownloadMgr.h"

#include "base/Singleton.h"

VMCodeSnippetUploadDownloadMgr* VMCodeSnippetUploadDownloadMgr::sharedInstance()
{
    static base::Singleton<VMCodeSnippetUploadDownloadMgr> instance(
        [] { return std::shared_ptr<VMCodeSnippetUploadDownloadMgr>(new VMCodeSnippetUploadDownloadMgr()); });
    return instance.get();
}
