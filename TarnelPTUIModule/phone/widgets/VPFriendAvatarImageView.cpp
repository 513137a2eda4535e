/*
 * Paints a framed picture in place of the image view's own drawing, in layers: grey outline, white
 * ground, then the picture.
 */
#include "phone/widgets/VPFriendAvatarImageView.h"

#include "core/VPAvatarLoader.h"
#include "ui/GraphicsContext.h"

std::shared_ptr<VPFriendAvatarImageView> VPFriendAvatarImageView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VPFriendAvatarImageView>(new VPFriendAvatarImageView(frame));
}

void VPFriendAvatarImageView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const ui::Rect box = bounds();
    context->setFillColor(ui::Color::colorWithDeviceWhite(1, 0));
    context->fillRect(box);
    // The default is picked at each draw and not stored, so image() stays null and a picture set
    // later takes over.
    ui::ImageRef picture = image() ? image() : VPAvatarLoader::defaultAvatarImage();
    context->save();
    context->setStrokeColor(ui::Color::colorWithDeviceWhite(0.8, 1));
    context->strokeRect(box);
    context->setFillColor(ui::Color::whiteColor());
    context->fillRect(box);
    // One point is left free on each side: a 40 by 40 box draws the picture 38 by 38 at offset 1.
    const ui::Rect inset(box.origin.x + 1, box.origin.y + 1, box.size.width - 2, box.size.height - 2);
    context->drawImage(picture, inset, {}, 1, ui::CompositingOperation::SourceOver, true);
    context->restore();
}
