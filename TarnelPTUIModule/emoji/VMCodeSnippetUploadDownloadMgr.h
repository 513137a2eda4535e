#pragma once

#include <cstdint>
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
// placeholder whose download could not start, and a check of a message's
// files reports them missing. A test may put its own manager in place.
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

    // YES when the message's archive and its attachment files are on disk.
    virtual bool isCodeSnippetFilesReady(const std::string& /*sessionID*/, const std::string& /*messageID*/)
    {
        return false;
    }
    // Checks the message's files after its transfer and reports the result
    // (kDownloadCompletionNotification): 0 when they are ready, else 1.
    virtual void checkCodeSnippetMsgFiles(const std::string& sessionID, const std::string& messageID);
    // The editor produced a snippet for the session: its pane sends the
    // archive; nothing when the session has no pane.
    virtual void sendCodeSnippetMsg(const std::string& sessionID, const std::string& filePath);

    // The folder for a new snippet's files of the session (a new one on each
    // call without a sub-folder), and for an edit of a sent snippet; nil
    // when none can be formed. Not built yet: the shared manager's
    // snippetFolder and editFolder answer them, nil by default.
    static std::optional<std::string> codeSnippetFileDir(const std::string& sessionID, const std::optional<std::string>& subDir);
    static std::optional<std::string> editCodeSnippetWebFileIdDir(const std::string& sessionID, const std::string& messageID);
    virtual std::optional<std::string> snippetFolder(const std::string& /*sessionID*/, const std::optional<std::string>& /*subDir*/)
    {
        return std::nullopt;
    }
    virtual std::optional<std::string> editFolder(const std::string& /*sessionID*/, const std::string& /*messageID*/)
    {
        return std::nullopt;
    }

    // Posted when a snippet message's files were downloaded and checked, or
    // timed out: {"sessionID", "messageID", "result" (0 success)}.
    static constexpr const char* kDownloadCompletionNotification = "kIM_NotifyCodeSnippetDownloadCompletionResult";
    static void postDownloadCompletion(const std::string& sessionID, const std::string& messageID, int64_t result);

protected:
    VMCodeSnippetUploadDownloadMgr() = default;
};
