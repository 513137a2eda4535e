#pragma once

#include "base/Object.h"

// Uploads and downloads the files of code-snippet messages.
//
// Not built yet: the shared manager exists and does nothing.
class VMCodeSnippetUploadDownloadMgr : public base::Object {
public:
    // The shared manager, made on the first call.
    static VMCodeSnippetUploadDownloadMgr* sharedInstance();

protected:
    VMCodeSnippetUploadDownloadMgr() = default;
};
