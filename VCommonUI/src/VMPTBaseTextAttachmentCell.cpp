/*
 * Tracks whether the pointer is over an attachment cell and wraps the cell for use inside
 * attributed text.
 */
#include "VCommonUI/VMPTBaseTextAttachmentCell.h"

bool VMPTBaseTextAttachmentCell::shouldDoSomeAtPoint(ui::Point point, bool* hasUIChange)
{
    const bool inside = point.x >= 0 && point.y >= 0 && point.x < m_size.width && point.y < m_size.height;
    if (hasUIChange)
        *hasUIChange = inside != m_isHovered;
    m_isHovered = inside;
    return inside;
}

void VMPTBaseTextAttachmentCell::mouseExisted() { m_isHovered = false; }

ui::TextAttachment VMPTBaseTextAttachmentCell::attachment()
{
    ui::TextAttachment result;
    // The attachment holds a shared reference to this cell, so the cell must itself be under
    // shared ownership.
    result.cell = self<VMPTBaseTextAttachmentCell>();
    return result;
}

ui::AttributedString VMPTBaseTextAttachmentCell::attachmentString()
{
    return ui::AttributedString::withAttachment(attachment());
}
