#include "emoji/toolbars/VMEmojiBtn.h"

#include "ui/GraphicsContext.h"
#include "ui/Image.h"

std::shared_ptr<VMEmojiBtn> VMEmojiBtn::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMEmojiBtn>(new VMEmojiBtn(frame));
}

// The origin is computed in single precision, as the picture was always
// placed: a half point stays a half point.
void VMEmojiBtn::drawRectWithImageOnly()
{
    auto image = getDisplayImage();
    auto* context = ui::GraphicsContext::current();
    if (!image || !context)
        return;
    const ui::Size size = bounds().size;
    const ui::Size picture = image->size();
    const float x = (float(size.width) - float(picture.width)) / 2.0f;
    float y = (float(size.height) - float(picture.height)) / 2.0f;
    if (verticalAdjust() != 0)
        y += float(verticalAdjust());
    context->drawImage(image, ui::Rect(x, y, picture.width, picture.height), {}, 1.0, ui::CompositingOperation::SourceOver,
                       true);
}
