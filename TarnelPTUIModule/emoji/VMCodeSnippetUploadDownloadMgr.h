#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"
#include "base/Value.h"

// Moves the archives of code-snippet messages to and from the server and
// finds their files on disk.
//
// Not built yet: the shared manager, made on the first call, finds no files
// and starts no transfer, so the conversation list shows every snippet as a
// placeholder whose download could not start. A test may put its own
// manager in place.
class VMCodeSnippetUploadDownloadMgr : public base::Object {
public:
    static VMCodeSnippetUploadDownloadMgr* sharedInstance();
    static void setSharedInstanceForTesting(std::shared_ptr<VMCodeSnippetUploadDownloadMgr> manager);

    // {"RTFFilePath", "CodeFilePath", "CodeFileName", "CodeType", "TotalLine"}; nil when the files are not on disk.
    virtual std::optional<base::Dictionary> getCodeSnippetFileDict(const std::string& /*sessionID*/,
                                                                   const std::string& /*messageID*/)
    {
        return std::nullopt;
    }
    // YES when the download of the message's archive started.
    virtual bool downloadCodeSnippetZipFile(const std::string& /*sessionID*/, const std::string& /*messageID*/)
    {
        return false;
    }

    // Checks the message's files after its transfer and brings the pane's
    // snippet cell up to date when they are there (issue 99 builds it).
    virtual void checkCodeSnippetMsgFiles(const std::string& /*sessionID*/, const std::string& /*messageID*/) { }

protected:
    VMCodeSnippetUploadDownloadMgr() = default;
};
