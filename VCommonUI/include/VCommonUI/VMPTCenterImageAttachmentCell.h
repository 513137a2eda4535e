#pragma once

#include <memory>

#include "ui/Image.h"
#include "ui/TextAttachmentCell.h"

// An image in a line of text of the system font at `fontSize`, its middle on
// the middle of the font's line (between its ascender and descender) rather
// than standing on the baseline: the icon in front of a notice's text.
class VMPTCenterImageAttachmentCell : public ui::TextAttachmentCell {
public:
    static std::shared_ptr<VMPTCenterImageAttachmentCell> create(ui::ImageRef image, double fontSize);

    double fontSize() const { return m_fontSize; }
    ui::Rect cellFrameForTextContainer(const ui::TextContainer* container, const ui::Rect& proposedLineFragment,
                                       ui::Point glyphPosition, uint64_t charIndex) override;
    // The image over the frame.
    void drawWithFrame(const ui::Rect& cellFrame, ui::View* controlView) override;

protected:
    VMPTCenterImageAttachmentCell(ui::ImageRef image, double fontSize);

private:
    double m_fontSize { 0 };
};
