/*
 * Paints a button without a cell, straight from its own state. drawRect takes off the room for a
 * checkbox or radio glyph, draws that glyph or the bezel, and hands the remaining rectangle to
 * drawContent for image and title. The helpers isDefaultButton and hasIndicator are shared by the
 * bezel, title colour and alignment choices, so a change to either shows in several places.
 */
#include "ui/BezierPath.h"
#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/Image.h"
#include "ui/TextDrawingAttributes.h"
#include "ui/TextMeasurer.h"

namespace ui {

namespace {

constexpr double kBezelInset = 6;     // the rounded bezel within its frame (the rest is shadow room)
constexpr double kButtonDrawingBezelRadius = 5;
constexpr double kIndicatorGlyph = 14;

// A button counts as the default one when its key equivalent is exactly a carriage return.
bool isDefaultButton(const Button& button) { return button.keyEquivalent() == "\r"; }

bool hasIndicator(const Button& button)
{
    return button.buttonType() == ButtonType::Switch || button.buttonType() == ButtonType::Radio;
}

// The order of the tests matters: a disabled default button gets the secondary colour, not white.
// White is kept for titles that lie on the blue bezel, so this condition has to stay in step with
// drawBezel, which runs just for bordered buttons without an indicator.
ColorRef titleColor(const Button& button)
{
    if (!button.isEnabled())
        return Color::secondaryLabelColor();
    if (isDefaultButton(button) && button.isBordered() && !hasIndicator(button))
        return Color::whiteColor();
    return Color::controlTextColor();
}

} // namespace

// The bezel, or a checkbox's or radio button's glyph, then the image and the
// title as the image position places them.
void Button::drawRect(const Rect&)
{
    auto* context = GraphicsContext::current();
    if (!context || m_transparent)
        return;
    Rect inside = bounds();
    // An indicator wins over the border: a bordered checkbox gets its glyph and no bezel.
    if (hasIndicator(*this)) {
        drawIndicator(*context);
        inside.origin.x += kIndicatorWidth;
        // A button narrower than the indicator leaves a content width of zero, not a negative one.
        inside.size.width = std::max(0.0, inside.size.width - kIndicatorWidth);
    } else if (m_bordered) {
        drawBezel(*context);
    }
    drawContent(*context, inside);
}

void Button::drawBezel(GraphicsContext& context) const
{
    Rect bezel = bounds();
    if (m_bezelStyle == BezelStyle::Rounded)
        bezel = rectInset(bezel, kBezelInset, kBezelInset);
    auto path = BezierPath::bezierPathWithRoundedRect(bezel, kButtonDrawingBezelRadius, kButtonDrawingBezelRadius);
    // A toggle that is on keeps the highlighted look after the mouse is released. The blue of a
    // default button is chosen first, so highlighting doesn't change that button's fill.
    bool highlighted = isHighlighted() || (m_type == ButtonType::Toggle && m_state == ControlState::On);
    context.setFillColor(isDefaultButton(*this) ? Color::systemBlueColor()
                             : highlighted     ? Color::lightGrayColor()
                                               : Color::whiteColor());
    context.fillPath(*path);
    context.setStrokeColor(Color::grayColor());
    context.strokePath(*path);
}

void Button::drawIndicator(GraphicsContext& context) const
{
    // Centred on the height: in bounds 20 high starting at 0, the 14-point glyph runs from y 3 to
    // y 17.
    Rect box { 1, bounds().midY() - kIndicatorGlyph / 2, kIndicatorGlyph, kIndicatorGlyph };
    auto outline = m_type == ButtonType::Radio ? BezierPath::bezierPathWithOvalInRect(box)
                                               : BezierPath::bezierPathWithRoundedRect(box, 3, 3);
    // Any state other than Off is drawn as on, with the same blue fill and white dot for switch
    // and radio.
    bool on = m_state != ControlState::Off;
    context.setFillColor(on ? Color::systemBlueColor() : Color::whiteColor());
    context.fillPath(*outline);
    context.setStrokeColor(Color::grayColor());
    context.strokePath(*outline);
    if (!on)
        return;
    context.setFillColor(Color::whiteColor());
    context.fillPath(*BezierPath::bezierPathWithOvalInRect(rectInset(box, 4.5, 4.5)));
}

void Button::drawContent(GraphicsContext& context, const Rect& inside) const
{
    // Worked out before the image is placed, because stacking needs a title to share the height
    // with; without one the image stays centred.
    const bool titled = m_imagePosition != ImagePosition::ImageOnly && !displayedTitle().empty();
    Rect titleArea = inside;
    if (auto picture = displayedImage(); picture && m_imagePosition != ImagePosition::NoImage) {
        // A placeholder no one sized stands for artwork that fills an image-only button.
        bool fills = picture->fillsDestination() && m_imagePosition == ImagePosition::ImageOnly;
        Size size = picture->size();
        Rect place = fills ? inside
                           : Rect { inside.midX() - size.width / 2, inside.midY() - size.height / 2, size.width, size.height };
        const bool stacked = m_imagePosition == ImagePosition::ImageAbove || m_imagePosition == ImagePosition::ImageBelow;
        if (stacked && titled) {
            // The image and the title line, one over the other, centred together.
            const double line = TextMeasurer::shared()->sizeOfString(attributedTitle()).height;
            // `bottom` is the low edge of image, gap and line taken as one block. With midY 50, an
            // image 20 high, a line of 14 and a gap of, say, 4, the block is 38 high and starts at
            // 31. For ImageAbove the title then takes 31 to 45 and the image 49 to 69, larger y
            // being higher up.
            const double bottom = inside.midY() - (size.height + kImageTitleGap + line) / 2;
            const bool above = m_imagePosition == ImagePosition::ImageAbove;
            place.origin.y = above ? bottom + line + kImageTitleGap : bottom;
            titleArea = Rect(inside.minX(), above ? bottom : bottom + size.height + kImageTitleGap, inside.width(), line);
        }
        context.drawImage(picture, place);
    }
    // Checked after the image is drawn, so a button without a title still shows its image.
    if (!titled)
        return;
    TextDrawingAttributes text { .font = font(),
                                 .alignment = hasIndicator(*this) ? TextAlignment::Left : TextAlignment::Center,
                                 .centredVertically = true,
                                 .wraps = false };
    context.setFillColor(titleColor(*this));
    context.drawText(displayedTitle(), titleArea, text.toDictionary());
}

} // namespace ui
