#include "VCommonUI/VMPTIMUnshareCell.h"

#include "VCommonUI/VPBundleHelper.h"
#include "ui/GraphicsContext.h"

std::shared_ptr<VMPTIMUnshareCell> VMPTIMUnshareCell::create()
{
    return std::shared_ptr<VMPTIMUnshareCell>(new VMPTIMUnshareCell());
}

// A clicked mark stays dimmed whatever the pointer does, so it does not look
// like it could be clicked again before the answer comes.
void VMPTIMUnshareCell::drawWithFrame(const ui::Rect& cellFrame, ui::View* /*controlView*/)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    ui::ImageRef mark = VPBundleHelper::getImageByName(m_isSelected && !m_isClicked ? "unshare_hover" : "unshare_normal");
    if (!context || !mark)
        return;
    context->drawImage(mark, cellFrame, {}, m_isClicked ? 0.4 : 1.0);
}

ui::AttributedString VMPTIMUnshareCell::attachmentString()
{
    ui::TextAttachment attachment;
    attachment.cell = self<VMPTIMUnshareCell>();
    return ui::AttributedString::withAttachment(attachment);
}
