/*
 * Decides which attachments are marked as selected themselves instead of being highlighted. The
 * layout manager asks when it fills a range of one character and sets the mark; the list asks
 * again when the selection changes and clears it, so both need the same answer.
 */
#include "chatview/drawing/SelectableBlocks.h"

#include "VCommonUI/VMPTAppIntegrationCell.h"
#include "VCommonUI/VMPTBaseTextAttachmentCell.h"
#include "VCommonUI/VMPTCodeSnippetCells.h"
#include "VCommonUI/VMPTFileCells.h"
#include "VCommonUI/VMPTIMMediaCells.h"
#include "VCommonUI/VMPTMissCallCell.h"
#include "VCommonUI/VMPTURLPreviewCell.h"
#include "chatview/cards/VMPTCommonAppCell.h"
#include "ui/TextStorage.h"

namespace chat_drawing {

namespace {

template <class... Cells>
bool isOneOf(const ui::TextAttachmentCell* cell)
{
    // True when at least one cast succeeds, so classes derived from a listed cell count too.
    return ((dynamic_cast<const Cells*>(cell) != nullptr) || ...);
}

} // namespace

std::shared_ptr<VMPTBaseTextAttachmentCell> selectableBlockAt(const ui::TextStorage& storage, uint64_t index)
{
    if (index >= storage.length())
        return nullptr;
    const auto attachment = storage.attributesAtIndex(index).attachment;
    if (!attachment || !attachment->cell)
        return nullptr;
    const ui::TextAttachmentCell* cell = attachment->cell.get();
    if (!isOneOf<VMPTIMImageCell, VMPTAppIntegrationCell, VMPTSendedFileCell, VMPTSendFileCell, VMPTMissCallCell,
                 VMPTIMVoiceCell, VMPTURLPreviewCell, VMPTCodeSnippetCell, VMPTCommonAppCell>(cell))
        return nullptr;
    return std::dynamic_pointer_cast<VMPTBaseTextAttachmentCell>(attachment->cell);
}

} // namespace chat_drawing
