/*
 * Holds the shared snippet transfer manager and the parts of it that do not depend on real
 * transfers. The static folder functions forward to virtual methods of the shared manager, so
 * replacing that manager changes their answers. File checks end in a posted notification, and
 * sending is handed to the chat pane of the session.
 */
#include "emoji/VMCodeSnippetUploadDownloadMgr.h"

#include "base/NotificationCenter.h"
#include "base/Singleton.h"
#include "chatview/VMChatViewController.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "messaging/VMChatMgr.h"

namespace {

// The shared manager until the transfers are built: no files, no downloads.
class IdleSnippetManager final : public VMCodeSnippetUploadDownloadMgr { };

base::Singleton<VMCodeSnippetUploadDownloadMgr>& sharedManager()
{
    // The base constructor is protected, so an instance of the empty derived class is made; it
    // inherits every default answer.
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

void VMCodeSnippetUploadDownloadMgr::checkCodeSnippetMsgFiles(const std::string& sessionID, const std::string& messageID)
{
    // The readiness check is virtual: with its default answer, false, the posted result is 1.
    postDownloadCompletion(sessionID, messageID, isCodeSnippetFilesReady(sessionID, messageID) ? 0 : 1);
}

void VMCodeSnippetUploadDownloadMgr::sendCodeSnippetMsg(const std::string& sessionID, const std::string& filePath)
{
    auto chats = ptmanagers::chatMgr();
    // The conditional covers the whole test, so an empty session ID or a missing chat manager
    // gives a null pane and the path is dropped without a report.
    if (auto pane = chats && !sessionID.empty() ? chats->getChatViewControllerBySessionId(sessionID) : nullptr)
        pane->onSendCodeSnippet(filePath);
}

void VMCodeSnippetUploadDownloadMgr::postDownloadCompletion(const std::string& sessionID, const std::string& messageID,
                                                            int64_t result)
{
    base::NotificationCenter::defaultCenter()->post(
        kDownloadCompletionNotification, {},
        base::Dictionary { { "sessionID", sessionID }, { "messageID", messageID }, { "result", result } });
}

std::optional<std::string> VMCodeSnippetUploadDownloadMgr::codeSnippetFileDir(const std::string& sessionID,
                                                                              const std::optional<std::string>& subDir)
{
    // Nil means either that there is no shared manager or that it could form no folder; callers
    // cannot tell the two apart.
    VMCodeSnippetUploadDownloadMgr* manager = sharedInstance();
    return manager ? manager->snippetFolder(sessionID, subDir) : std::nullopt;
}

std::optional<std::string> VMCodeSnippetUploadDownloadMgr::editCodeSnippetWebFileIdDir(const std::string& sessionID,
                                                                                       const std::string& messageID)
{
    VMCodeSnippetUploadDownloadMgr* manager = sharedInstance();
    return manager ? manager->editFolder(sessionID, messageID) : std::nullopt;
}
