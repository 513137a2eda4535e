/*
 * Tells the kinds of animated cell apart by dynamic cast, ends animation timers, and looks for an
 * animating cell in a range of a list.
 */
#include "chatview/animation/AnimatedCells.h"

#include <memory>

#include "VCommonUI/VMPTBaseTextAttachmentCell.h"
#include "VCommonUI/VMPTDownloadProgress.h"
#include "VCommonUI/VMPTIMMediaCells.h"
#include "base/Timer.h"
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

void endClock(std::shared_ptr<base::Timer>& clock)
{
    // Resetting would only drop this reference, so the timer is invalidated first. The null
    // pointer left behind is how addAnimatedCell knows that no clock is running.
    if (clock)
        clock->invalidate();
    clock.reset();
}

bool isCellOfMessage(const VMPTBaseTextAttachmentCell& cell, const std::string& messageID)
{
    return cell.messageID() == messageID;
}

namespace {

bool isAnimatingCellOfKind(const VMPTBaseTextAttachmentCell& cell, bool images)
{
    if (!cell.isAnimating())
        return false;
    if (images)
        return dynamic_cast<const VMPTDownloadProgress*>(&cell) != nullptr;
    return dynamic_cast<const VMPTIMVoiceCell*>(&cell) != nullptr;
}

} // namespace

bool hasAnimatingCellInRange(const VMChatMessagesTextView& list, base::Range range, bool images)
{
    // A range that starts at or past the end is refused: in a text of 10 characters, location 10
    // has nothing to enumerate.
    const auto& storage = list.textStorage();
    if (!storage || !range.found() || range.length == 0 || range.location >= storage->length())
        return false;
    bool found = false;
    list.enumerateCellsOfKind<VMPTBaseTextAttachmentCell>(
        range, [&](const std::shared_ptr<VMPTBaseTextAttachmentCell>& cell, base::Range) {
            // Returning false at the first match ends the enumeration; otherwise a later, still
            // cell would overwrite the result.
            found = isAnimatingCellOfKind(*cell, images);
            return !found;
        });
    return found;
}

} // namespace chat_animation
