// The chat pane's picture and file panels, drops and pastes, and the pending
// sends of the create view.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/RunLoop.h"
#include "base/Strings.h"
#include "base/Value.h"
#include "chatview/VMChatViewController.h"
#include "chatview/PictureFiles.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatwindows/RefusedFilesNotice.h"
#include "chatwindows/VMChatInputTextView.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "emoji/VMCustomEmojiMgr.h"
#include "emoji/VMStickerInfo.h"
#include "messaging/VMChatMgr.h"
#include "ui/FileWrapper.h"
#include "ui/Font.h"
#include "ui/ImageSource.h"
#include "ui/Application.h"
#include "chatview/giphy/GiphyMessageText.h"
#include "chatview/members/PaneMembersDelegate.h"
#include "ui/OpenPanel.h"
#include "ui/Window.h"

namespace {

constexpr double kNoticeSeconds = 10.0;

// An open panel for files only, aliases resolved, run as a sheet on the
// pane's window with the pane as its delegate (it limits how many files go
// at once); `chosen` gets the chosen paths (none on Cancel).
void runOpenPanel(const ui::WindowRef& window, const std::shared_ptr<ui::SavePanelDelegate>& delegate, bool multiple,
                  std::vector<std::string> types,
                  std::function<void(bool confirmed, const std::vector<std::filesystem::path>&)> chosen)
{
    auto panel = ui::OpenPanel::openPanel();
    panel->setPanelDelegate(delegate);
    panel->setCanChooseDirectories(false);
    panel->setCanChooseFiles(true);
    panel->setResolvesAliases(true);
    panel->setAllowsMultipleSelection(multiple);
    panel->setAllowedFileTypes(std::move(types));
    // The completion holds the panel itself, which keeps it alive until the user answers. The
    // panel is taken off the screen before the choice is handled, so notices and sends do not
    // start behind it.
    panel->beginSheetModalForWindow(window, [panel, chosen = std::move(chosen)](ui::ModalResponse response) {
        panel->orderOut();
        const bool confirmed = response == ui::ModalResponseCode::OK;
        chosen(confirmed, confirmed ? panel->URLs() : std::vector<std::filesystem::path>());
    });
}

bool isThere(const std::filesystem::path& path)
{
    // The overload with an error code does not throw on a file system error; a path that cannot be
    // examined counts as not there.
    std::error_code error;
    return std::filesystem::exists(path, error);
}

// The keys must match those that sendFiles reads when the queued files are sent.
base::Dictionary pendingFile(const std::filesystem::path& path, bool isImage)
{
    return base::Dictionary { { "path", base::Value(path.string()) }, { "isImage", base::Value(isImage) } };
}

} // namespace

// ---- The panels ----

void VMChatViewController::onSendPicture(ui::Control& /*sender*/)
{
    // The panel can stay open longer than the pane lives, so the callback holds it weakly and does
    // nothing once it is gone.
    std::weak_ptr<VMChatViewController> weak = self<VMChatViewController>();
    // The create view lets the user choose a single picture, while an existing chat takes several
    // at once.
    runOpenPanel(paneWindow(), m_membersDelegate, !m_isCreateView, ui::ImageSource::readableFileTypes(),
                 [weak](bool confirmed, const std::vector<std::filesystem::path>& paths) {
                     auto pane = weak.lock();
                     // Cancelling the picture panel leaves the create view as it is.
                     if (pane && confirmed)
                         pane->picturesChosen(paths);
                 });
}

// Handles each path on its own, so a missing or oversized picture does not stop the others. In the
// create view pictures are only queued, because the chat has yet to be created; otherwise each one
// is sent at once.
void VMChatViewController::picturesChosen(const std::vector<std::filesystem::path>& paths)
{
    for (const auto& path : paths) {
        if (!isThere(path))
            continue;
        // A picture of exactly the limit still passes; only a larger one is refused with a notice.
        if (picture_files::fileSizeAt(path) > picture_files::kMaxPictureBytes)
            addLocalNotice(picture_files::kPictureTooLargeNotice);
        else if (m_isCreateView && !path.empty())
            m_sendFilesArray.push_back(pendingFile(path, true));
        else if (!m_isCreateView)
            sendChosenPicture(path);
    }
    // Runs once after the loop, so that the files are queued by then, and also when every path was
    // skipped.
    if (m_isCreateView)
        createNewChat();
}

// GIF and PNG go unchanged; any other picture is re-encoded and stored
// under a new name.
void VMChatViewController::sendChosenPicture(const std::filesystem::path& path)
{
    // A name without an extension has no type and is treated as an ordinary picture, which leads
    // to the re-encoding branch.
    const int32_t type = picture_files::pictureTypeOfPath(path).value_or(kSendPicture);
    if (type == kSendGIFPicture || type == kSendPNGPicture)
        sendMessageWithType(type, path.string(), std::nullopt);
    else if (auto image = ui::Image::imageWithContentsOfFile(path))
        convertImageAndSend(image, false);
}

void VMChatViewController::onSendFile(ui::Control& /*sender*/)
{
    std::weak_ptr<VMChatViewController> weak = self<VMChatViewController>();
    // An empty type list is passed instead of the picture types. The confirmed flag is ignored
    // because a cancelled panel delivers no paths, and filesChosen then has nothing to send or
    // queue.
    runOpenPanel(paneWindow(), m_membersDelegate, true, {}, [weak](bool, const std::vector<std::filesystem::path>& paths) {
        auto pane = weak.lock();
        if (!pane)
            return;
        pane->filesChosen(paths);
        // Confirmed or cancelled, the create view goes on creating the chat.
        if (pane->m_isCreateView)
            pane->createNewChat();
    });
}

// Sorts the paths into folders, files that are too large and files to send or queue. Refused names
// are collected and reported together after the loop, so one bad choice does not hold up the rest.
void VMChatViewController::filesChosen(const std::vector<std::filesystem::path>& paths)
{
    std::vector<std::string> folders, tooLarge;
    for (const auto& path : paths) {
        if (!isThere(path))
            continue;
        // The folder test must precede the size test: asking for the size of a folder may fail,
        // fileSizeAt then gives 0, and the folder would pass as a small file.
        if (picture_files::isFolder(path))
            folders.push_back(path.filename().string());
        else if (picture_files::fileSizeAt(path) > picture_files::kMaxFileBytes)
            tooLarge.push_back(path.filename().string());
        else if (m_isCreateView)
            m_sendFilesArray.push_back(pendingFile(path, false));
        else
            sendMessageWithType(kSendFile, path.string(), std::nullopt);
    }
    // The run loop gets the pane only as a weak owner, so a delayed notice does not keep a closed
    // pane alive.
    std::weak_ptr<const void> owner = std::static_pointer_cast<const void>(self<VMChatViewController>());
    refused_files::report(asDelegate<VMChatInputTextViewDelegate>(), folders, tooLarge,
                          [owner](double delay, std::function<void()> step) {
                              base::RunLoop::main()->performAfterDelay(owner, "showSendFoldErrorInfo", base::Value(),
                                                                       delay, std::move(step));
                          });
}

// Picks the notice by "isDirectory": a folder counts as an unsupported format, anything else as a
// file that is too large.
void VMChatViewController::showSendFoldErrorInfo(const base::Dictionary& info)
{
    const uint64_t type = info["isDirectory"].boolValue() ? kNoticeUnsupportedFormat : kNoticeFileTooLarge;
    showNotificationWithType(type, info["fileName"].stringValue(), true, kNoticeSeconds);
}

// ---- Sending by path ----

void VMChatViewController::sendFileWithPath(const std::string& path)
{
    // The extension picks the message type: "a.gif" goes as 6, "a.png" as 5 and "a.bmp" as 1. A
    // name without an extension has no type, and nothing is sent.
    if (auto type = picture_files::pictureTypeOfPath(path))
        sendMessageWithType(*type, path, std::nullopt);
}

void VMChatViewController::sendFileWithPath(const std::string& path, bool isImage)
{
    if (isImage)
        sendFileWithPath(path);
    else
        sendMessageWithType(kSendFile, path, std::nullopt);
}

// Sends the dictionaries built by pendingFile, in the order in which they were queued.
void VMChatViewController::sendFiles(const PendingFiles& files)
{
    for (const auto& file : files)
        sendFileWithPath(file["path"].stringValue(), file["isImage"].boolValue());
}

// ---- The create view's pending message ----

void VMChatViewController::sendParaDictOfCreateView(const std::optional<base::Dictionary>& info)
{
    // Without a "Type" entry there is no telling which other keys to read, so nothing is sent.
    if (!info || !info->contains("Type"))
        return;
    const auto& pending = *info;
    switch (pending["Type"].intValue()) {
    // This is the form that sendGiphyMessageWithBody stores. Both texts are needed: the body is
    // the message and the ID travels as the attributed text beside it.
    case 0: {
        const std::string body = pending["Body"].stringValue(), giphyID = pending["GiphyID"].stringValue();
        if (!body.empty() && !giphyID.empty())
            sendMessageWithType(kSendGiphy, body, chat_giphy::giphyIDText(giphyID));
        break;
    }
    case 1: {
        auto chatMgr = ptmanagers::chatMgr();
        auto emoji = chatMgr ? chatMgr->customEmojiMgr() : nullptr;
        auto sticker = pending["StickerInfo"].objectAs<VMStickerInfo>();
        // A sticker goes through the emoji manager with the session ID, not through
        // sendMessageWithType like the other two kinds.
        if (emoji && sticker)
            emoji->sendEmoji(sticker, sessionId());
        break;
    }
    case 2: {
        const std::string path = pending["CodeFilePath"].stringValue();
        if (!path.empty())
            sendMessageWithType(kSendCodeSnippet, path, std::nullopt);
        break;
    }
    default: break;
    }
}

// ---- Drops and pastes ----

bool VMChatViewController::performDragOperation(const ui::DraggingInfo& info, const ui::View* view)
{
    if (!m_inputTextView)
        return false;
    // A drop on the message list is meant to be sent rather than placed in the input box. The flag
    // must be set before the input box handles the drop below.
    if (view && view == static_cast<const ui::View*>(m_textView.get()))
        m_inputTextView->setSendImmediately(true);
    return m_inputTextView->performDragOperation(info);
}

void VMChatViewController::dragImageWithPath(const std::string& path)
{
    auto wrapper = ui::FileWrapper::createWithPath(path);
    if (!wrapper)
        return;
    // The full path is kept as the file name and the last component as the preferred name.
    // sendPictureInText relies on both: it looks for the file under the first and takes the
    // picture type from the extension of the second.
    wrapper->setFilename(path);
    wrapper->setPreferredFilename(std::filesystem::path(path).filename().string());
    ui::TextAttachment attachment;
    attachment.fileWrapper = wrapper;
    // The picture shows in the text; it is sent with the text.
    attachment.image = ui::Image::imageWithData(wrapper->regularFileContents());
    insertIntoInputBox(attachment);
}

void VMChatViewController::dragFileWithPath(const std::string& path)
{
    // Existence is tested before the size because a missing file would read as 0 bytes and pass
    // the limit below.
    if (path.empty() || m_isFileTransferDisabled || !isThere(path))
        return;
    if (picture_files::fileSizeAt(path) > picture_files::kMaxFileBytes) {
        showNotificationWithType(kNoticeFileTooLarge, path, true, kNoticeSeconds);
        return;
    }
    sendMessageWithType(kSendFile, path, std::nullopt);
}
