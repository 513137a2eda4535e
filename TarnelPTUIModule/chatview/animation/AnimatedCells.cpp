#include "chatview/animation/AnimatedCells.h"

#include <memory>

#include "VCommonUI/VMPTBaseTextAttachmentCell.h"
#include "VCommonUI/VMPTDownloadProgress.h"
#include "VCommonUI/VMPTIMMediaCells.h"
#include "chatview/VMChatMessagesTextView.h"
#include "ui/AttributedString.h"
#include "ui/TextStorage.h"

namespace chat_animation {

VMPTDownloadProgress* downloadProgress(VMPTBaseTextAttachmentCell& cell)
{
    return dynamic_cast<VMPTDownloadProgress*>(&cell);
}

VMPTFileDownloadProgress* fileDownload(VMPTBaseTextAttachmentCell& cell)
{
    return dynamic_cast<VMPTFileDownloadProgress*>(&cell);
}

bool isCellOfMessage(const VMPTBaseTextAttachmentCell& cell, const std::string& messageID)
{
    return cell.messageID() == messageID;
}

namespace {

bool isAnimatingCellOfKind(const ui::TextAttachment& attachment, bool images)
{
    auto cell = std::dynamic_pointer_cast<VMPTBaseTextAttachmentCell>(attachment.cell);
    if (!cell || !cell->isAnimating())
        return false;
    if (images)
        return downloadProgress(*cell) != nullptr;
    return dynamic_cast<VMPTIMVoiceCell*>(cell.get()) != nullptr;
}

} // namespace

bool hasAnimatingCellInRange(const VMChatMessagesTextView& list, base::Range range, bool images)
{
    const auto& storage = list.textStorage();
    if (!storage || !range.found() || range.length == 0 || range.location >= storage->length())
        return false;
    bool found = false;
    storage->enumerateAttribute(ui::TextAttribute::Attachment, range, ui::AttributedString::Direction::Forwards,
                                [&](const ui::TextAttributes& attributes, base::Range) {
                                    found = attributes.attachment
                                        && isAnimatingCellOfKind(*attributes.attachment, images);
                                    return !found;
                                });
    return found;
}

} // namespace chat_animation
