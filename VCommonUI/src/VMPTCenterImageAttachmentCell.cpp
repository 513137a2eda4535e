/*
 * An inline image that is centred on the text's line instead of standing on its baseline. The
 * layout asks for a frame relative to the baseline, and drawing then fills the frame it is given.
 */
#include "VCommonUI/VMPTCenterImageAttachmentCell.h"

#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"

std::shared_ptr<VMPTCenterImageAttachmentCell> VMPTCenterImageAttachmentCell::create(ui::ImageRef image, double fontSize)
{
    return std::shared_ptr<VMPTCenterImageAttachmentCell>(new VMPTCenterImageAttachmentCell(std::move(image), fontSize));
}

VMPTCenterImageAttachmentCell::VMPTCenterImageAttachmentCell(ui::ImageRef image, double fontSize)
    : ui::TextAttachmentCell(std::move(image))
    , m_fontSize(fontSize)
{
}

ui::Rect VMPTCenterImageAttachmentCell::cellFrameForTextContainer(const ui::TextContainer*, const ui::Rect&, ui::Point,
                                                                  uint64_t)
{
    const ui::Size size = cellSize();
    // The metrics come from the system font at the size given on creation, not from the
    // surrounding text, so that size should match the text beside the image.
    const ui::FontMetrics metrics = ui::TextMeasurer::shared()->metricsOfFont(*ui::Font::systemFontOfSize(m_fontSize));
    // The descender is negative below the baseline. With an ascender of 12 and a descender of -3
    // the middle is 4.5, so an image 20 high starts at -5.5, reaching below the baseline.
    const double lineMiddle = (metrics.ascender + metrics.descender) / 2;
    return ui::Rect(0, lineMiddle - size.height / 2, size.width, size.height);
}

void VMPTCenterImageAttachmentCell::drawWithFrame(const ui::Rect& cellFrame, ui::View*)
{
    auto* context = ui::GraphicsContext::current();
    // Without an image the space stays reserved but empty.
    if (context && image())
        context->drawImage(image(), cellFrame);
}
