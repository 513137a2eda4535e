// The message menu: the hover buttons' menu of one message and the lists'
// right-click menu. Each rebuild keeps only the copy item and adds what fits
// the selected message and its attachment.
#include "chatview/VMChatViewController.h"

#include "VCommonUI/VPBundleHelper.h"
#include "base/Value.h"
#include "chatlists/VMChatFileItem.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/menus/MenuItems.h"
#include "chatview/pane/PaneText.h"
#include "core/PTManagers.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/BindAction.h"
#include "ui/TextStorage.h"

using namespace chat_menus;

namespace {

// Custom emoji can be made of these file kinds when the file is on the server.
bool isEmojiFileType(int32_t type) { return type == 1 || type == 4 || type == 5; }

} // namespace

// Rebuilds the menu in two passes: the reset adds the items that depend on the message alone, then
// a single selected attachment adds its own. Without a menu or a list in the info nothing changes.
void VMChatViewController::updateTextViewMenuWithInfo(const base::Dictionary& info)
{
    const base::Value* listValue = info.find("textView");
    auto list = listValue ? std::dynamic_pointer_cast<VMChatMessagesTextView>(listValue->object()) : nullptr;
    if (!m_chatMenu || !list)
        return;
    // Comes before the early returns below, so that items of the previously selected message do
    // not linger when this one offers none.
    removeAllAddedMenuInTextView(list.get());
    auto message = getSelectMessage();
    if (!message || message->m_msgState == 1 || message->m_msgState == 4)
        return;
    // Clears the previous attachment's file first; a selection without an attachment would
    // otherwise leave the commands pointing at the old one.
    list->setSelectedFileMessageID(std::nullopt);
    list->setSelectedFilePath(std::nullopt);
    const auto& ranges = list->selectedRanges();
    const auto& storage = list->textStorage();
    // An attachment occupies one character of the text, so only a single selection of length 1
    // inside the text can be one.
    if (ranges.size() != 1 || ranges.front().length != 1 || ranges.front().location >= storage->length())
        return;
    const uint64_t index = ranges.front().location;
    if (base::characterAtIndex(storage->string(), index) == char16_t(ui::kAttachmentCharacter)) {
        const auto attachment = storage->attributesAtIndex(index).attachment;
        if (!attachment)
            return;
        auto items = itemsForAttachment(*attachment);
        if (!items)
            return;
        // Stored before the restrictions, which touch only the share and emoji flags; opening and
        // saving still have their path.
        list->setSelectedFilePath(items->filePath);
        list->setSelectedFileMessageID(items->messageID);
        restrictShareAndEmoji(*items);
        const base::Value* showShare = info.find("showShare");
        const bool connected = isConnectionGood();
        // Share, emoji and join also need a good connection, while the file and snippet items are
        // offered offline too.
        updateMenuShowShareMenu(showShare && showShare->boolValue() && connected && items->share, items->file,
                                connected && items->emoji, connected && items->join, false, items->snippet);
    }
    // Runs after the items are added because it marks those present in the menu at that moment.
    markItemsForList(*m_chatMenu, list == m_textView);
}

// Nothing is shared or made an emoji out of an encrypted chat, a chat without
// file transfer, or an end-to-end message; an emoji needs the file on the server.
void VMChatViewController::restrictShareAndEmoji(chat_menus::AttachmentItems& items)
{
    if (m_isFileTransferDisabled || m_isEncrypted || isE2EGroup())
        items.share = false;
    const bool noMessage = chat_pane::isEmpty(items.messageID) || isE2EGroup();
    if (noMessage || (!items.file && !items.snippet) || m_isEncrypted || m_isFileTransferDisabled) {
        items.emoji = items.share = false;
        return;
    }
    auto adapter = ptmanagers::messengerAdapter();
    auto session = adapter ? adapter->getSessionByID(m_sessionId) : nullptr;
    auto message = session ? session->getMessageByID(items.messageID) : nullptr;
    // With the message not found, the flags stay as the attachment's kind set them.
    if (!message)
        return;
    if (message->isE2EMessage) {
        items.emoji = items.share = false;
        return;
    }
    // For the three emoji file types the server ID decides alone, overriding the earlier flag:
    // type 4 with an empty ID gives false, with an ID true. Other types keep the flag they came
    // with.
    auto record = adapter->getFIleWithMessageID(message->m_XMPPGuid, m_sessionId);
    if (record && isEmojiFileType(record->fileType()))
        items.emoji = !chat_pane::isEmpty(record->webFileID());
}

void VMChatViewController::removeAllAddedMenuInTextView(const VMChatMessagesTextView* list)
{
    if (!m_chatMenu)
        return;
    // Walks from the end so that a removal shifts only items already visited.
    for (long index = m_chatMenu->numberOfItems() - 1; index >= 0; --index) {
        auto item = m_chatMenu->itemAtIndex(index);
        if (item->tag() == kCopyTag) {
            // An earlier meeting message may have renamed this item to its copy-link title, so the
            // plain one is put back.
            item->setTitle(chat_pane::text("Copy"));
            item->setHidden(false);
        } else {
            m_chatMenu->removeItemAtIndex(index);
        }
    }
    // The reset ends here for the history list; a null list goes on like the live one.
    if (list && list == m_historyTextView.get())
        return;
    updateMarkUnreadMenu();
    updateEditMenu();
    updateDeleteMenu();
}

// Adds the attachment's items above the last item, in the order of the calls. A file with no other
// items gives Open File, Show in Finder, Save as..., a separator and Copy. The fromCell flag
// leaves out Open File and the edit update.
void VMChatViewController::updateMenuShowShareMenu(bool share, bool file, bool emoji, bool join, bool fromCell, bool snippet)
{
    if (!m_chatMenu)
        return;
    for (const auto& item : m_chatMenu->items())
        if (item->tag() == kCopyTag)
            item->setTitle(chat_pane::text(join ? "LN_Copy_link_39867" : "Copy"));
    if (m_chatMenu->numberOfItems() == 0)
        return;
    if (file) {
        if (!fromCell)
            insertBeforeLast(*m_chatMenu, messageMenuItem("Open File", kOpenFileTag, &VMChatViewController::onMenuOpenFile,
                                                          "onMenuOpenFile:"));
        insertBeforeLast(*m_chatMenu, messageMenuItem("Show in Finder", kShowInFinderTag,
                                                      &VMChatViewController::onMenuOpenInFinder, "onMenuOpenInFinder:"));
        insertBeforeLast(*m_chatMenu,
                         messageMenuItem("Save as...", kSaveAsTag, &VMChatViewController::onMenuSaveAs, "onMenuSaveAs:"));
        insertBeforeLast(*m_chatMenu, ui::MenuItem::separatorItem());
        // Being inside the file branch, the emoji item needs a file: a snippet alone does not get
        // it even with the flag set.
        if (emoji && isAsyncAvailable())
            insertBeforeLast(*m_chatMenu, messageMenuItem("Add to Emojis", kAddToEmojiTag,
                                                          &VMChatViewController::onMenuAdd2Emoji, "onMenuAdd2Emoji:"));
    }
    if (share && isAsyncAvailable())
        insertBeforeLast(*m_chatMenu,
                         messageMenuItem("Share", kShareTag, &VMChatViewController::onMenuShareWith, "onMenuShareWith:"));
    // Appended rather than inserted, so it lands below the copy item, which then carries the
    // copy-link title.
    if (join)
        m_chatMenu->addItem(messageMenuItem("LN_Join_meeting_39867", kJoinMeetingTag,
                                            &VMChatViewController::onMenuJoinMeeting, "onMenuJoinMeeting:"));
    // A file has already added an item with this tag, so the snippet adds one only when there is
    // no file.
    if (snippet && !file)
        insertBeforeLast(*m_chatMenu,
                         messageMenuItem("Save as...", kSaveAsTag, &VMChatViewController::onMenuSaveAs, "onMenuSaveAs:"));
    // The rules are checked again; items added during the reset are found by tag and not doubled.
    updateMarkUnreadMenu();
    if (!fromCell)
        updateEditMenu();
    updateDeleteMenu();
}

// The tag matters beyond the click: the update methods use it later to find or remove the item.
ui::MenuItemRef VMChatViewController::messageMenuItem(const char* key, long tag, MenuAction action, const char* selector)
{
    auto item = ui::MenuItem::create(chat_pane::text(key));
    item->setTag(tag);
    ui::bindAction(item, self<VMChatViewController>(), action, selector);
    return item;
}

void VMChatViewController::onMenuCopy(ui::MenuItem& item)
{
    // The represented object is the list mark: true copies from the live list, false from the
    // history list.
    const auto& list = item.representedObject().boolValue() ? m_textView : m_historyTextView;
    if (list)
        list->copy();
}
