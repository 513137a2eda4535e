/*
 * Handles what the chats get from outside the message stream: downloaded add-on images, the
 * code-snippet add-on, screenshots, history clean-up and call records. An image request is kept in
 * m_webAddonImageRequests under its URL, with the request ID and target path; the download's
 * answer is matched by that ID, and the loaded image is stored in the same entry and pushed to the
 * views. The code-snippet part works on a pending session and message ID, which must be set before
 * the download ends and are cleared when it does. Attachment sizing is a process-wide hook,
 * installed once by its own call.
 */
#include "core/PTManagers.h"
#include "messaging/VMChatMgr.h"

#include <filesystem>

#include "base/StandardPaths.h"
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatSingleChatWindow.h"
#include "chatwindows/VMChatWindowController.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPLoader.h"
#include "emoji/VMIMScreenShotMgr.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/chatmgr/ChatMgrSupport.h"
#include "phone/VMCallHistoryHelper.h"
#include "ui/TextAttachmentCell.h"
#include "ui/TextAttachmentCellSizing.h"
#include "ui/Window.h"

namespace {

constexpr const char* kImageFolderOwner = "pelto";

// The cached file of an add-on image: the last component of the name the
// message gives, so that a name like "../x" cannot leave the cache; nothing
// for a name without one ("", ".", "..").
std::optional<std::filesystem::path> cachedImagePath(const std::filesystem::path& folder, const std::string& fileName)
{
    const std::string name = std::filesystem::path(fileName).filename().string();
    if (!base::StandardPaths::isSingleName(name))
        return std::nullopt;
    return folder / name;
}

// The state test is a member function of the window, such as isKeyWindow or isMainWindow. The
// loaded check comes first because asking a controller for its window can load it, and a mere
// query should not do that.
bool isLoadedAndVisible(ui::WindowController& controller, bool (ui::Window::*state)() const)
{
    return controller.isWindowLoaded() && controller.window() && (controller.window().get()->*state)();
}

} // namespace

std::string VMChatMgr::webAddonImageFolder()
{
    const std::filesystem::path folder = base::StandardPaths::userDataFolder(kImageFolderOwner) / "image";
    std::string error;
    // The error text is dropped; an empty string tells the caller that there is no usable folder.
    return base::StandardPaths::makePrivateFolder(folder, error) ? folder.string() : std::string();
}

// One download per URL while the manager lives, even when it failed.
ui::ImageRef VMChatMgr::requestToGetWebAddonImageWithURL(const std::string& url, const std::string& fileName)
{
    if (url.empty())
        return nullptr;
    // A known URL is answered from its entry and not requested again. An entry without an image,
    // whether still loading or failed, gives null.
    if (const base::Value* entry = m_webAddonImageRequests.find(url)) {
        const base::Value* image = entry->dictionary() ? entry->dictionary()->find("image") : nullptr;
        return image ? image->objectAs<ui::Image>() : nullptr;
    }
    const std::string folder = webAddonImageFolder();
    if (folder.empty())
        return nullptr;
    const auto path = cachedImagePath(folder, fileName);
    auto facade = ptmanagers::messengerAdapter();
    if (!path || !facade)
        return nullptr;
    const auto requestID = facade->downloadFileByUrl(url, path->string(), false);
    // A request that could not be started leaves no entry, so the next call for this URL tries
    // again. Only started downloads are remembered.
    if (!requestID || requestID->empty())
        return nullptr;
    m_webAddonImageRequests.set(url, base::Dictionary { { "requestID", *requestID }, { "filePath", path->string() } });
    // The first call has no image to give; it reaches the views later through
    // onWebAddonImageDownloaded().
    return nullptr;
}

void VMChatMgr::onWebAddonImageDownloaded(const base::Notification& notification)
{
    const std::string requestID = chat_mgr::text(notification, "requestID");
    const base::Value* result = chat_mgr::value(notification, "result");
    // Zero is the success code, and a missing result is treated as a failure. The entry then stays
    // without an image.
    if (requestID.empty() || !result || result->longLongValue() != 0)
        return;
    // The answer carries only the request ID while the map is keyed by URL, so the entries are
    // searched one by one.
    for (const auto& [url, entry] : m_webAddonImageRequests) {
        const base::Dictionary* request = entry.dictionary();
        if (!request || chat_mgr::text(*request, "requestID") != requestID)
            continue;
        const std::string filePath = chat_mgr::text(*request, "filePath");
        std::error_code error;
        if (filePath.empty() || !std::filesystem::exists(filePath, error))
            return;
        ui::ImageRef image = ui::Image::imageWithContentsOfFile(filePath);
        if (!image)
            return;
        // The entry is reached through a const reference, so a copy gets the image and replaces
        // it. The request ID and path are kept.
        base::Dictionary stored = *request;
        stored.set("image", base::Value(image));
        // Copied because url refers into the map that set() is about to change, and it is still
        // needed afterwards for the views. The loop is also left after this change, not continued.
        const std::string key = url;
        m_webAddonImageRequests.set(key, std::move(stored));
        if (m_chatWindowController)
            m_chatWindowController->updateWebHookMessageForURL(key, image);
        forEachSingleChatViewController([&](VMChatViewController& controller) {
            controller.updateWebHookMessageForURL(key, image);
        });
        return;
    }
}

// The view controller waiting for the code-snippet add-on: the chat
// window's when the pending session is its current one, else the session's
// popped-out one.
VMChatMgr::ViewControllerRef VMChatMgr::codeSnippetViewController()
{
    const std::string& session = m_downloadCodeSnippetSession;
    if (!session.empty() && m_chatWindowController && m_chatWindowController->currentSessionID() == session) {
        if (auto controller = m_chatWindowController->getChatController(session))
            return controller;
    }
    // Also reached when the chat window has the session as current but no controller for it. An
    // empty pending session gives null.
    return singleChatViewController(session);
}

void VMChatMgr::onCodeSnippetBundleDownload(bool success)
{
    if (success && m_chatWindowController)
        m_chatWindowController->onCodeSnippetBundleDownloadSuccess();
    // Must be looked up before the pending IDs are cleared below, since the lookup depends on the
    // session ID.
    auto controller = codeSnippetViewController();
    if (success && controller) {
        // No message ID means that the add-on was wanted for a new snippet; otherwise the view
        // goes on to edit the given message, provided it can still be found.
        if (m_downloadCodeSnippetMsgId.empty()) {
            controller->onCodeSnippetBtnClicked();
        } else {
            auto session = getChatSessionByID(m_downloadCodeSnippetSession);
            if (auto message = session ? session->getMessageByID(m_downloadCodeSnippetMsgId) : nullptr)
                controller->onCodeSnippetEdit(message);
        }
    }
    // Cleared after a failure too, so that a later download does not resume an old request.
    m_downloadCodeSnippetSession.clear();
    m_downloadCodeSnippetMsgId.clear();
    if (!success)
        return;
    forEachSingleChatViewController([](VMChatViewController& single) {
        // The flag is added to those already set, so that other pending refreshes are not lost.
        single.setIChatViewFlag(single.iChatViewFlag() | VMChatViewController::kRefreshCodeSnippetsFlag);
        single.refreshAllCodeSnippetMsg();
    });
}

ui::Size VMChatMgr::cellSize(const ui::TextAttachmentCell* cell)
{
    const ui::ImageRef image = cell ? cell->image() : nullptr;
    if (!image)
        return { 50, 50 };
    const ui::Size size = image->size();
    if (size.width <= kMaxAttachmentWidth)
        return size;
    // Scales the height by the same factor as the width. An image twice as wide as the limit and
    // 300 high becomes the limit wide and 150 high. The height itself has no limit.
    return { kMaxAttachmentWidth, size.height * kMaxAttachmentWidth / size.width };
}

// The text system's plain image cells take their size from cellSize() from
// now on, in every text of the process.
void VMChatMgr::installAttachmentCellSizing()
{
    ui::setPlainTextAttachmentCellSizing([](const ui::TextAttachmentCell& cell) { return cellSize(&cell); });
}

bool VMChatMgr::shouldShowScreenShot()
{
    // The chat window must be the key window, while a popped-out one need only be the main window.
    if (m_chatWindowController && isLoadedAndVisible(*m_chatWindowController, &ui::Window::isKeyWindow))
        return true;
    for (const auto& single : m_sigleChatWindows) {
        if (isLoadedAndVisible(*single, &ui::Window::isMainWindow))
            return true;
    }
    return false;
}

void VMChatMgr::onScreenShot()
{
    if (m_chatWindowController && isLoadedAndVisible(*m_chatWindowController, &ui::Window::isKeyWindow)) {
        if (auto controller = m_chatWindowController->getChatController(m_chatWindowController->currentSessionID())) {
            controller->startScreenshot();
            return;
        }
    }
    // Also tried when the chat window is key but has no controller for its current session. The
    // first match takes the screenshot, so at most one view starts it.
    for (const auto& single : m_sigleChatWindows) {
        if (isLoadedAndVisible(*single, &ui::Window::isMainWindow) && single->viewController()) {
            single->viewController()->startScreenshot();
            return;
        }
    }
}

void VMChatMgr::screenShotReceivedWithInfo(const std::shared_ptr<VMScreenShotItem>& item)
{
    if (!item || item->itemId().empty())
        return;
    // The item's ID is the session ID, so the picture returns to the view of that session,
    // wherever it is now shown.
    if (auto controller = getChatViewControllerBySessionId(item->itemId()))
        controller->screenShotReceivedWithInfo(item);
}

// The views reload their messages and contents; the ones on screen now.
void VMChatMgr::onOutdatedHistoryRemoved(const IDs& sessionIDs)
{
    for (const std::string& sessionID : sessionIDs) {
        auto controller = getChatViewControllerBySessionId(sessionID);
        if (!controller)
            continue;
        controller->setIChatViewFlag(controller->iChatViewFlag() | VMChatViewController::kReloadMessagesFlag
                                     | VMChatViewController::kReloadContentsFlag);
        // With A popped out, B current in the chat window and C open behind it, A and B update at
        // once, while C just keeps its flags set.
        const bool shown = getSigleChatWindowController(sessionID)
            || (m_chatWindowController && m_chatWindowController->currentSessionID() == sessionID);
        if (shown)
            controller->updateUIByChatViewFlag();
    }
    if (m_chatWindowController)
        m_chatWindowController->onReloadFileContents();
}

// Every meeting call reaching the chats is recorded as incoming, with the
// call type as its status.
void VMChatMgr::addCallHistory(const std::string& meetingID, const std::string& callJID, int32_t callType,
                               bool isAudioType, const std::string& msgID, base::Date dateTime)
{
    // Without a history helper the call is not recorded.
    if (auto history = ptmanagers::callHistoryHelper())
        history->addMeetingCallHistory(callJID, meetingID, true, static_cast<uint32_t>(callType), isAudioType ? 1 : 0,
                                       msgID, dateTime);
}
