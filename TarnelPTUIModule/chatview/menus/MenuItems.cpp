/*
 * Helps to build the context menus of the chat: small edits on a menu, two availability checks,
 * and the choice of entries that suit an attachment. The choice is made from the attachment's cell
 * type and, for some kinds, its file wrapper, and comes back as flags with the file path and
 * message ID they apply to. Nothing is stored between calls, so the result reflects the download,
 * upload and disk state at that moment.
 */
#include "chatview/menus/MenuItems.h"

#include <memory>

#include "VCommonUI/VMPTCodeSnippetCells.h"
#include "VCommonUI/VMPTFileCells.h"
#include "VCommonUI/VMPTGiphyCells.h"
#include "VCommonUI/VMPTIMMediaCells.h"
#include "VCommonUI/VMPTMissCallCell.h"
#include "base/Value.h"
#include "chatview/actions/ActionSupport.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "ui/TextAttachmentCell.h"

namespace chat_menus {

namespace {

bool isFileAt(const std::optional<std::string>& path) { return chat_actions::isExistingFile(path.value_or("")); }

// Upload statuses: 5 uploaded; 0, 2 and 9 a file that cannot be shared yet.
constexpr int kUploadedStatus = 5;
bool isUnshareableUploadStatus(int status) { return status == 0 || status == 2 || status == 9; }

} // namespace

bool isConnectionGood() { return chat_actions::connectedMessenger() != nullptr; }

bool isAsyncAvailable()
{
    VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
    return app && app->isAsyncAvaiable();
}

// Keeps the last item last: with 4 items the new one goes in at index 3 and the old last moves to
// 4. An empty menu takes it at index 0, since 0 - 1 would be no valid place.
void insertBeforeLast(ui::Menu& menu, const ui::MenuItemRef& item)
{
    menu.insertItem(item, menu.numberOfItems() > 0 ? menu.numberOfItems() - 1 : 0);
}

// Overwrites whatever object an item carried. Since copyOfItem copies that object, copies made
// after this call carry the mark too.
void markItemsForList(ui::Menu& menu, bool liveList)
{
    for (const auto& item : menu.items())
        item->setRepresentedObject(base::Value(liveList));
}

// Only the properties set below reach the copy. A property that must survive copying has to be
// added here.
ui::MenuItemRef copyOfItem(const ui::MenuItem& item)
{
    if (item.isSeparatorItem())
        return ui::MenuItem::separatorItem();
    auto copy = ui::MenuItem::create(item.title());
    copy->setTag(item.tag());
    copy->setTargetAction(item.targetAction());
    copy->setRepresentedObject(item.representedObject());
    copy->setKeyEquivalent(item.keyEquivalent());
    return copy;
}

void removeItemWithTag(ui::Menu& menu, long tag)
{
    if (auto item = menu.itemWithTag(tag))
        menu.removeItem(item.get());
}

// The typed cells are tested before the general picture case, because a cell of theirs that has an
// image would match that one as well. An unrecognized attachment returns items with nothing
// switched on; nullopt is kept for a picture without a wrapper.
std::optional<AttachmentItems> itemsForAttachment(const ui::TextAttachment& attachment)
{
    AttachmentItems items;
    const auto& cell = attachment.cell;
    const auto wrapper = std::dynamic_pointer_cast<VMPTFileWrapper>(attachment.fileWrapper);
    if (std::dynamic_pointer_cast<VMPTGiphyImageCell>(cell)) {
        if (wrapper) {
            items.filePath = wrapper->filePath();
            items.messageID = wrapper->messageID();
        }
        // Both flags are set even without a wrapper, so the path and message ID can be unset here.
        // The disk is not checked, unlike for the other files.
        items.file = items.emoji = true;
    } else if (std::dynamic_pointer_cast<VMPTMissCallCell>(cell)) {
        items.join = true;
    } else if (auto picture = std::dynamic_pointer_cast<VMPTIMImageCell>(cell)) {
        items.filePath = picture->path();
        items.messageID = picture->messageID();
        // The file entry needs a finished download that is still on disk, while sharing is offered
        // regardless.
        items.file = picture->isDownloaded() && isFileAt(picture->path());
        items.share = true;
    } else if (auto upload = std::dynamic_pointer_cast<VMPTSendFileCell>(cell)) {
        items.filePath = upload->filePath();
        items.messageID = upload->messageID();
        // Status 5 with the file on disk gives both entries, status 2 gives neither, and status 1
        // gives sharing alone.
        items.file = upload->status() == kUploadedStatus && isFileAt(upload->filePath());
        items.share = !isUnshareableUploadStatus(upload->status());
    } else if (auto sent = std::dynamic_pointer_cast<VMPTSendedFileCell>(cell)) {
        items.filePath = sent->filePath();
        items.messageID = sent->messageID();
        items.file = isFileAt(sent->filePath());
        items.share = true;
    } else if ((cell && cell->image()) || (!cell && attachment.fileWrapper)) {
        // Another picture: one shown from its file has no cell of its own.
        if (!wrapper)
            return std::nullopt;
        items.filePath = wrapper->filePath();
        items.messageID = wrapper->messageID();
        items.file = !wrapper->filename().empty() && isFileAt(wrapper->filename());
        items.share = true;
    } else if (auto snippet = std::dynamic_pointer_cast<VMPTCodeSnippetCell>(cell)) {
        items.messageID = snippet->messageID();
        // A snippet has no path to report, so the message ID is the only thing that identifies it.
        items.share = items.snippet = true;
    }
    return items;
}

} // namespace chat_menus
