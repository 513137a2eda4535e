#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "VCommonUI/VMPTBaseTextAttachmentCell.h"
#include "VCommonUI/VMPTFileCells.h"
#include "base/Strings.h"
#include "chatview/VMChatMessagesTextView.h"
#include "ui/AttributedString.h"
#include "ui/ClipView.h"
#include "ui/LayoutManager.h"
#include "ui/ScrollView.h"
#include "ui/TextStorage.h"

// What the pane's transfer updates share: the attachment of a message's run
// and putting a new attachment in its place.
namespace chat_transfers {

// The attachment that starts a message's run (looked up over its longest
// effective range inside the run); nullopt when the run does not start with
// an attachment character or carries none.
inline std::optional<ui::TextAttachment> attachmentOfRun(const VMChatMessagesTextView& list, base::Range run)
{
    const auto& storage = list.textStorage();
    if (!run.found() || run.location >= storage->length()
        || storage->characters()[run.location] != char16_t(ui::kAttachmentCharacter))
        return std::nullopt;
    base::Range effective;
    return storage->attributeAtIndex(ui::TextAttribute::Attachment, run.location, &effective, run).attachment;
}

// The cell of that kind showing the attachment; null for another kind.
template <class Cell>
std::shared_ptr<Cell> cellOf(const std::optional<ui::TextAttachment>& attachment)
{
    return attachment ? std::dynamic_pointer_cast<Cell>(attachment->cell) : nullptr;
}

// Replaces the attachment character at the index by the new attachment,
// giving it the attributes of the character after it (the run's end).
inline void replaceAttachmentAt(VMChatMessagesTextView& list, uint64_t index, const ui::TextAttachment& attachment)
{
    const auto& storage = list.textStorage();
    ui::TextAttributes attributes = storage->attributesAtIndex(index + 1);
    attributes.attachment.reset();
    storage->beginEditing();
    storage->replaceCharactersInRange({ index, 1 }, ui::AttributedString::withAttachment(attachment, attributes));
    storage->endEditing();
}

// The list's scroll view takes in a change of the list's height.
inline void reflectScrollViewOf(VMChatMessagesTextView& list)
{
    auto scrollView = list.enclosingScrollView();
    if (auto clip = scrollView ? scrollView->contentView() : nullptr)
        scrollView->reflectScrolledClipView(*clip);
}

// The name a file cell shows: its file name, else its path's last component.
inline std::string shownFileName(const VMPTFileCell& cell)
{
    if (cell.fileName() && !cell.fileName()->empty())
        return *cell.fileName();
    return std::filesystem::path(cell.filePath().value_or("")).filename().string();
}

} // namespace chat_transfers
