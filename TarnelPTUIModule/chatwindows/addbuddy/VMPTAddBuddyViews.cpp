/*
 * Paints the add-contact window's two plain backgrounds, a white one and a notice strip with its
 * own text, straight into the current graphics context.
 */
#include "chatwindows/addbuddy/VMPTAddBuddyViews.h"

#include "VCommonUI/VMColor.h"
#include "VCommonUI/VMStringAttributes.h"
#include "VCommonUI/VPBundleHelper.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"

std::shared_ptr<VMPTAddBuddyNotifyView> VMPTAddBuddyNotifyView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMPTAddBuddyNotifyView>(new VMPTAddBuddyNotifyView(frame));
}

// Centred both ways, its baseline one point up.
void VMPTAddBuddyNotifyView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    // Without a current context there is nothing to draw into.
    if (!context)
        return;
    context->setFillColor(NSColorRGB(254, 252, 211));
    // Fills the whole bounds, not just the dirty part, so the text drawn next has a clean ground.
    context->fillRect(bounds());
    const std::string text = VPBundleHelper::localizedString("Email invitation copied to clipboard");
    const auto font = ui::Font::systemFontOfSize(11);
    // Measured in the font it is drawn with, or the centring would be off: a 180 by 14 text in a
    // 300 by 24 strip goes to x 60, y 6.
    const ui::Size size = ui::TextMeasurer::shared()->sizeOfString(text, font);
    // Natural alignment is enough because the rectangle itself is centred.
    const auto attributes = stringAttributesWithColor(NSColorRGB(58, 60, 62), font, ui::TextAlignment::Natural);
    const ui::Rect box = bounds();
    drawStringInRect(text,
                     ui::Rect((box.size.width - size.width) / 2, (box.size.height - size.height) / 2 + 1, size.width,
                              size.height),
                     &attributes);
}

std::shared_ptr<VMPTAddBuddyBackView> VMPTAddBuddyBackView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMPTAddBuddyBackView>(new VMPTAddBuddyBackView(frame));
}

void VMPTAddBuddyBackView::drawRect(const ui::Rect&)
{
    if (auto* context = ui::GraphicsContext::current()) {
        context->setFillColor(ui::Color::whiteColor());
        context->fillRect(bounds());
    }
}
