/*
 * Runs the menu commands that work on a message's file, sticker or meeting link. Most of them
 * first ask which list the menu item belongs to, main or history, and read the selection from that
 * list, so a command in the history list does not act on the main one. The open, show and save
 * commands go on only when the path names an existing file. The others hand an ID, path or link to
 * the emoji manager or the business layer.
 */
#include "chatview/VMChatViewController.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "VCommonUI/VMPTCodeSnippetCells.h"
#include "VCommonUI/VMPTFileCells.h"
#include "VCommonUI/VMPTIMMediaCells.h"
#include "VCommonUI/VMPTMissCallCell.h"
#include "base/FileReplacement.h"
#include "base/Log.h"
#include "base/StringFormat.h"
#include "business/ITNPTAppAPI.h"
#include "chatlists/VMChatFileItem.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/actions/ActionSupport.h"
#include "core/PTManagers.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPAppAdapterBase.h"
#include "core/VPLoader.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "emoji/VMCustomEmojiMgr.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/Application.h"
#include "ui/AttributedString.h"
#include "ui/MenuItem.h"
#include "ui/SavePanel.h"
#include "ui/TextStorage.h"
#include "ui/Workspace.h"

namespace fs = std::filesystem;

namespace file_actions {

// The file a Save as... copies, by the kind of the attachment's cell.
std::string savedFilePath(const ui::TextAttachment& attachment)
{
    // The picture and file cells are tried before the general test for a cell with an image,
    // because they know their own path while the general case reads it from the attachment's file
    // wrapper. A code snippet cell is reached only when its image() is null. An empty result means
    // there is nothing to save.
    const auto& cell = attachment.cell;
    if (auto picture = std::dynamic_pointer_cast<VMPTIMImageCell>(cell))
        return picture->path().value_or("");
    // The static cast relies on both of these cell kinds deriving from VMPTFileCell.
    if (std::dynamic_pointer_cast<VMPTSendFileCell>(cell) || std::dynamic_pointer_cast<VMPTSendedFileCell>(cell))
        return std::static_pointer_cast<VMPTFileCell>(cell)->filePath().value_or("");
    if (cell && cell->image()) {
        auto wrapper = std::dynamic_pointer_cast<VMPTFileWrapper>(attachment.fileWrapper);
        return wrapper ? wrapper->filePath().value_or("") : std::string();
    }
    if (auto snippet = std::dynamic_pointer_cast<VMPTCodeSnippetCell>(cell))
        return snippet->codeFilePath().value_or("");
    return {};
}

// The path the menu was built for on that list, when a file is there.
std::optional<std::string> menuFilePath(const VMChatMessagesTextView* list)
{
    const std::string path = list ? list->selectedFilePath().value_or("") : std::string();
    return chat_actions::isExistingFile(path) ? std::optional(path) : std::nullopt;
}

// Copies the chosen file over what the user named; the file there stays as it
// was when the copy cannot be made.
void saveCopy(const std::string& source, const fs::path& destination)
{
    if (const std::error_code error = base::copyFileReplacing(source, destination))
        base::Log::error("chat", base::stringWithFormat("Save as: cannot copy %@ to %@: %@",
                                                        { source, destination.string(), error.message() }));
}

VMCustomEmojiMgr* customEmojiManager()
{
    // The pointer is borrowed, not owned, and is null without a chat manager, so callers test it
    // before use.
    auto chatMgr = ptmanagers::chatMgr();
    return chatMgr ? chatMgr->customEmojiMgr().get() : nullptr;
}

} // namespace file_actions

void VMChatViewController::onMenuOpenFile(ui::MenuItem& item)
{
    if (auto path = file_actions::menuFilePath(chat_actions::listOfMenuItem(item, m_textView, m_historyTextView)))
        ui::Workspace::sharedWorkspace()->openFile(*path);
}

void VMChatViewController::onMenuOpenInFinder(ui::MenuItem& item)
{
    if (auto path = file_actions::menuFilePath(chat_actions::listOfMenuItem(item, m_textView, m_historyTextView)))
        ui::Workspace::sharedWorkspace()->selectFile(*path);
}

void VMChatViewController::onMenuSaveAs(ui::MenuItem& item)
{
    const auto* list = chat_actions::listOfMenuItem(item, m_textView, m_historyTextView);
    const auto attachment = chat_actions::selectedAttachment(list);
    const std::string source = attachment ? file_actions::savedFilePath(*attachment) : std::string();
    // An empty path from an unknown cell or a missing attachment ends here as well, before a panel
    // is made.
    if (!chat_actions::isExistingFile(source))
        return;
    auto panel = ui::SavePanel::savePanel();
    panel->setExtensionHidden(true);
    const fs::path sourcePath(source);
    // For "report.pdf" the extension is ".pdf", so the allowed type becomes "pdf" and the
    // suggested name "report". A name ending in a bare dot has the extension ".", which is too
    // short and sets no type.
    if (const std::string extension = sourcePath.extension().string(); extension.size() > 1)
        panel->setAllowedFileTypes({ extension.substr(1) });
    if (const std::string name = sourcePath.stem().string(); !name.empty())
        panel->setNameFieldStringValue(name);
    // The handler keeps its own copies of the panel and the source path, so it does not depend on
    // this method's locals when the answer comes. It does not touch the controller either.
    panel->beginSheetModalForWindow(paneWindow(), [panel, source](ui::ModalResponse response) {
        if (response != ui::ModalResponseCode::OK)
            return;
        if (auto destination = panel->URL())
            file_actions::saveCopy(source, *destination);
    });
}

void VMChatViewController::onMenuAdd2Emoji(ui::MenuItem& item)
{
    const VMChatMessagesTextView* list = chat_actions::listOfMenuItem(item, m_textView, m_historyTextView);
    auto adapter = ptmanagers::messengerAdapter();
    // The message is found through the list's selected file, not through getSelectMessage as in
    // the delete and edit commands.
    const Text messageID = list ? list->selectedFileMessageID() : std::nullopt;
    if (!adapter || !messageID || messageID->empty())
        return;
    auto session = adapter->getSessionByID(m_sessionId);
    auto message = session ? session->getMessageByID(messageID) : nullptr;
    if (!message)
        return;
    VMCustomEmojiMgr* emoji = file_actions::customEmojiManager();
    // A Giphy message has no use for a web file ID here: its image is found by its Giphy ID and
    // uploaded from that path. Other messages become a sticker from the web file ID, and nothing
    // happens when that ID is empty.
    if (message->m_msgType == kSendGiphy) {
        const auto path = giphyImgPathByGiphyID(message->m_giphyID);
        if (emoji && path && !path->empty())
            emoji->uploadAndMakeEmoji(*path, sessionId());
        return;
    }
    auto file = adapter->getFIleWithMessageID(message->m_XMPPGuid, m_sessionId);
    const std::string webID = file ? file->webFileID().value_or("") : std::string();
    if (emoji && !webID.empty())
        emoji->makePrivateStickerByMsgWebFileID(webID, emojiButtonFrame(), paneWindow());
}

void VMChatViewController::onMenuJoinMeeting(ui::MenuItem& item)
{
    const auto* list = chat_actions::listOfMenuItem(item, m_textView, m_historyTextView);
    const auto attachment = chat_actions::selectedAttachment(list);
    // Only a VMPTMissCallCell supplies a link. With another kind of cell the cast gives null, the
    // link stays empty and the command ends below.
    auto call = attachment ? std::dynamic_pointer_cast<VMPTMissCallCell>(attachment->cell) : nullptr;
    const std::string url = call ? call->url().value_or("") : std::string();
    ITNPTAppAPI* app = VPAppAdapterBase::currentPTAppAPI();
    if (url.empty() || !app)
        return;
    // The business layer takes the link and joins its meeting; its answer only
    // says whether it did, and nothing here depends on it.
    app->meetingOperations()->OpenMeetingLink(ITNPTAppAPI::QorString(url));
}
