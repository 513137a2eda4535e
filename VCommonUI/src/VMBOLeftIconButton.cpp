/*
 * Lays out and draws a button whose title is accompanied by a small vector icon, on the left or,
 * with m_iconOnRight, on the right. Drawing paints the background, then the icon, then the title;
 * iconRect and titleRect work out the places afresh each time from the margins, the icon type and
 * the measured title. The setters therefore just store a value and ask for a redraw. fittingSize
 * adds up the same margins and gaps, so a change to the layout has to be made there as well.
 */
#include "VCommonUI/VMBOLeftIconButton.h"

#include "ui/BezierPath.h"
#include "ui/GraphicsContext.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kIconLineWidth = 2;

} // namespace

VMBOLeftIconButton::VMBOLeftIconButton(const ui::Rect& frame, VMBOIconType iconType)
    : VMButton(frame)
    , m_iconType(iconType)
{
}

VMBOLeftIconButtonRef VMBOLeftIconButton::create(const ui::Rect& frame, VMBOIconType iconType)
{
    return VMBOLeftIconButtonRef(new VMBOLeftIconButton(frame, iconType));
}

void VMBOLeftIconButton::setIconType(VMBOIconType type) { m_iconType = type, setNeedsDisplay(true); }
void VMBOLeftIconButton::setIconColor(ui::ColorRef color) { m_iconColor = std::move(color), setNeedsDisplay(true); }
void VMBOLeftIconButton::setHoverIconColor(ui::ColorRef color) { m_hoverIconColor = std::move(color), setNeedsDisplay(true); }
void VMBOLeftIconButton::setPressIconColor(ui::ColorRef color) { m_pressIconColor = std::move(color), setNeedsDisplay(true); }
void VMBOLeftIconButton::setDisableIconColor(ui::ColorRef color) { m_disableIconColor = std::move(color), setNeedsDisplay(true); }

// Picked at draw time from the button's current state, so a state change needs no stored colour to
// be updated. The result may be null, which drawIcon handles.
ui::ColorRef VMBOLeftIconButton::getDisplayIconColor() const
{
    return displayValueForState(m_iconColor, m_hoverIconColor, m_pressIconColor, ui::ColorRef(), m_disableIconColor);
}

void VMBOLeftIconButton::setContentCentered(bool centered) { m_contentCentered = centered, setNeedsDisplay(true); }

double VMBOLeftIconButton::iconWidth() const
{
    return m_iconType == VMBOIconType::CheckBox ? kCheckBoxSize : kIconWidth;
}

// Room for the icon plus the default gap to the title, or 0 without an icon, so that a centred
// title on its own sits exactly in the middle.
double VMBOLeftIconButton::iconPartWidth() const
{
    return m_iconType == VMBOIconType::None ? 0 : iconWidth() + kIconTitleGap;
}

double VMBOLeftIconButton::contentX() const
{
    if (!m_contentCentered)
        return leftMargin() + m_iconLeftMargin;
    // Icon, gap and title are centred as one block: in a width of 100 with an icon part of 12 and
    // a title of 40, the block starts at 24. Content wider than the button gives a negative x and
    // sticks out equally on both sides.
    return (bounds().size.width - iconPartWidth() - measuredTitleWidth()) * 0.5;
}

// Not centred, the title keeps the icon's room even without an icon, so that
// titles of buttons with and without one line up.
double VMBOLeftIconButton::titleX() const
{
    if (!m_contentCentered)
        return contentX() + iconWidth() + titleGap();
    return contentX() + iconPartWidth();
}

// A right margin of 0 or less counts as unset and yields the default gap. The centred layout does
// not use this value: it takes kIconTitleGap through iconPartWidth.
double VMBOLeftIconButton::titleGap() const { return m_iconRightMargin > 0 ? m_iconRightMargin : kIconTitleGap; }

// Width taken from the title's room when the icon is on the right. Here the margins are used as
// they are, with no default gap.
double VMBOLeftIconButton::rightIconPartWidth() const
{
    return m_iconType == VMBOIconType::None ? 0 : m_iconLeftMargin + iconWidth() + m_iconRightMargin;
}

ui::Rect VMBOLeftIconButton::iconRect() const
{
    const auto size = bounds().size;
    double y = (size.height - kIconHeight) * 0.5;
    // The right-hand position is tested first, so it wins over both centring and a missing title.
    if (m_iconOnRight)
        return { size.width - m_iconRightMargin - iconWidth(), y, iconWidth(), kIconHeight };
    // An icon without a title goes to the middle of the button, whatever the left margins are.
    if (!hasTitle())
        return { (size.width - iconWidth()) * 0.5, y, iconWidth(), kIconHeight };
    return { contentX(), y, iconWidth(), kIconHeight };
}

// Without centring the title takes the rest of the width up to the right
// margin (the title itself is centred in that); centred, it takes its own
// width beside the icon.
ui::Rect VMBOLeftIconButton::titleRect() const
{
    const auto size = bounds().size;
    if (m_iconOnRight) {
        const double x = leftMargin();
        // With a width of 200, a left margin of 10, a title margin of 5 and an icon part of 20,
        // the title gets 165. In a button too narrow for its margins the result would be negative,
        // hence the clamp to 0 below.
        const double width = size.width - x - m_titleRightMargin - rightIconPartWidth();
        return { x, (size.height - kTitleHeight) * 0.5, std::max(0.0, width), kTitleHeight };
    }
    const double x = titleX();
    double width = m_contentCentered ? measuredTitleWidth() : size.width - x - rightMargin();
    // Shrinks the box to the text, so that centring the title inside it has no visible effect and
    // the text starts at x. Rounding up leaves room for a fractional width. When centred, the
    // width already equals the measured one and stays as it is.
    if (m_titleLeftAligned)
        width = std::min(width, std::ceil(measuredTitleWidth()));
    return { x, (size.height - kTitleHeight) * 0.5, width, kTitleHeight };
}

ui::Size VMBOLeftIconButton::fittingSize() const
{
    ui::Size size = VMButton::fittingSize();
    if (m_iconOnRight)
        size.width += m_titleRightMargin + rightIconPartWidth();
    else if (m_iconType != VMBOIconType::None)
        size.width += hasTitle() ? m_iconLeftMargin + iconPartWidth() - kIconTitleGap + titleGap() : iconWidth() + m_iconLeftMargin;
    return size;
}

// Tips are anchored to the middle of the button's right edge, in screen coordinates.
ui::Point VMBOLeftIconButton::getTipPointToScreen() const
{
    const ui::Rect r = getRectInScreen();
    return ui::Point(r.maxX(), r.midY());
}

void VMBOLeftIconButton::drawRect(const ui::Rect&)
{
    drawBackground();
    drawIcon();
    if (hasTitle())
        drawTitleInRect(titleRect());
}

void VMBOLeftIconButton::drawIcon()
{
    auto* context = ui::GraphicsContext::current();
    auto color = getDisplayIconColor();
    // The check box comes before the colour test because it has colours of its own to fall back
    // on; the other icons are not drawn without a colour.
    if (context && m_iconType == VMBOIconType::CheckBox) {
        drawCheckBox(*context, iconRect(), color);
        return;
    }
    if (!context || m_iconType == VMBOIconType::None || !color)
        return;
    ui::Rect r = iconRect();
    if (m_iconType == VMBOIconType::Triangle) {
        context->setFillColor(color);
        drawTriangle(*context, r);
        return;
    }
    if (m_iconType == VMBOIconType::Stop) {
        context->setFillColor(color);
        // The stop square is kIconWidth on each side, centred vertically because the icon
        // rectangle may have another height.
        context->fillRect(ui::Rect(r.origin.x, r.midY() - kIconWidth * 0.5, kIconWidth, kIconWidth));
        return;
    }
    // Whatever is neither handled above nor an arrow goes to drawSymbol, which ignores types it
    // has no case for.
    if (m_iconType != VMBOIconType::ArrowRight && m_iconType != VMBOIconType::ArrowLeft) {
        drawSymbol(*context, r, color);
        return;
    }
    bool right = m_iconType == VMBOIconType::ArrowRight;
    // The arrow is an open angle of two strokes: both ends lie at tailX and the tip at mid-height
    // on the opposite side. Swapping the two x values turns it round.
    double tipX = right ? r.maxX() : r.origin.x;
    double tailX = right ? r.origin.x : r.maxX();
    auto path = ui::BezierPath::bezierPath();
    path->moveToPoint({ tailX, r.maxY() });
    path->lineToPoint({ tipX, r.midY() });
    path->lineToPoint({ tailX, r.origin.y });
    path->setLineWidth(kIconLineWidth);
    context->setStrokeColor(color);
    context->strokePath(*path);
}

// A triangle as wide as the icon and half as high, centred in its rectangle;
// the view is flipped, so "down" puts the point at the larger y.
void VMBOLeftIconButton::drawTriangle(ui::GraphicsContext& context, const ui::Rect& r) const
{
    // Half the triangle's height. For an icon 8 wide this is 2, so base and tip lie 2 above and
    // below the middle, 4 apart.
    const double half = kIconWidth * 0.25;
    const double baseY = m_isDown ? r.midY() - half : r.midY() + half;
    const double tipY = m_isDown ? r.midY() + half : r.midY() - half;
    auto path = ui::BezierPath::bezierPath();
    path->moveToPoint({ r.origin.x, baseY });
    path->lineToPoint({ r.maxX(), baseY });
    path->lineToPoint({ r.midX(), tipY });
    path->closePath();
    context.fillPath(*path);
}

// The breakout rows' symbols, drawn in an 8-point square centred in the icon
// rectangle (the view is flipped: y grows downwards).
void VMBOLeftIconButton::drawSymbol(ui::GraphicsContext& context, const ui::Rect& r, const ui::ColorRef& color) const
{
    const ui::Rect sq(r.origin.x, r.midY() - kIconWidth * 0.5, kIconWidth, kIconWidth);
    auto path = ui::BezierPath::bezierPath();
    path->setLineWidth(1.5);
    context.setStrokeColor(color);
    context.setFillColor(color);
    switch (m_iconType) {
    case VMBOIconType::Delete:
        path->moveToPoint({ sq.origin.x, sq.origin.y });
        path->lineToPoint({ sq.maxX(), sq.maxY() });
        path->moveToPoint({ sq.maxX(), sq.origin.y });
        path->lineToPoint({ sq.origin.x, sq.maxY() });
        break;
    case VMBOIconType::MoveTo:
        path->moveToPoint({ sq.origin.x, sq.midY() });
        path->lineToPoint({ sq.maxX() - 2, sq.midY() });
        // The head's strokes meet at the end of the shaft, 2 points short of the right edge, which
        // leaves a gap before the vertical bar.
        path->moveToPoint({ sq.midX() - 1, sq.origin.y + 1 });
        path->lineToPoint({ sq.maxX() - 2, sq.midY() });
        path->lineToPoint({ sq.midX() - 1, sq.maxY() - 1 });
        path->moveToPoint({ sq.maxX(), sq.origin.y });
        path->lineToPoint({ sq.maxX(), sq.maxY() });
        break;
    case VMBOIconType::Exchange:
        path->moveToPoint({ sq.origin.x, sq.origin.y + 2 });
        path->lineToPoint({ sq.maxX(), sq.origin.y + 2 });
        path->lineToPoint({ sq.maxX() - 2, sq.origin.y });
        path->moveToPoint({ sq.maxX(), sq.maxY() - 2 });
        path->lineToPoint({ sq.origin.x, sq.maxY() - 2 });
        path->lineToPoint({ sq.origin.x + 2, sq.maxY() });
        break;
    case VMBOIconType::InRoom:
        // Filled and finished here; breaking out of the switch would stroke the still empty path
        // instead.
        context.fillPath(*ui::BezierPath::bezierPathWithOvalInRect(ui::rectInset(sq, 1, 1)));
        return;
    case VMBOIconType::NotJoined:
        // This replaces the path made above, so the line width of 1.5 is lost with it and has to
        // be set anew.
        path = ui::BezierPath::bezierPathWithOvalInRect(ui::rectInset(sq, 1, 1));
        path->setLineWidth(1);
        break;
    case VMBOIconType::DropDown:
        path->moveToPoint({ sq.origin.x, sq.midY() - 2 });
        path->lineToPoint({ sq.maxX(), sq.midY() - 2 });
        path->lineToPoint({ sq.midX(), sq.midY() + 2 });
        path->closePath();
        context.fillPath(*path);
        return;
    case VMBOIconType::Add:
        path->moveToPoint({ sq.midX(), sq.origin.y });
        path->lineToPoint({ sq.midX(), sq.maxY() });
        // A plus is the vertical stroke followed by the minus of the next case.
        [[fallthrough]];
    case VMBOIconType::Remove:
        path->moveToPoint({ sq.origin.x, sq.midY() });
        path->lineToPoint({ sq.maxX(), sq.midY() });
        break;
    case VMBOIconType::Rename:
        path->moveToPoint({ sq.origin.x + 1, sq.maxY() - 1 });
        path->lineToPoint({ sq.maxX() - 1, sq.origin.y + 1 });
        path->moveToPoint({ sq.origin.x, sq.maxY() });
        path->lineToPoint({ sq.maxX(), sq.maxY() });
        break;
    default:
        return;
    }
    context.strokePath(*path);
}

// A white square with a grey outline; while the state is on, filled blue with
// a white tick (the view is flipped: y grows downwards). The icon colour, when
// set, replaces the blue.
void VMBOLeftIconButton::drawCheckBox(ui::GraphicsContext& context, const ui::Rect& r, const ui::ColorRef& color) const
{
    // The half-point shift puts the middle of the one-point outline between whole coordinates: at
    // x 10 the box starts at 10.5 and the stroke covers 10 to 11. Taking 1 off the size does the
    // same for the far edges.
    const ui::Rect box(r.origin.x + 0.5, r.midY() - kCheckBoxSize * 0.5 + 0.5, kCheckBoxSize - 1, kCheckBoxSize - 1);
    const bool ticked = state() == ui::ControlState::On;
    auto square = ui::BezierPath::bezierPathWithRoundedRect(box, 2, 2);
    square->setLineWidth(1);
    const auto blue = color ? color : ui::Color::colorWithSRGBRed(0.21, 0.6, 0.99, 1);
    context.setFillColor(ticked ? blue : ui::Color::whiteColor());
    context.fillPath(*square);
    context.setStrokeColor(ticked ? blue : ui::Color::colorWithSRGBRed(0.75, 0.75, 0.75, 1));
    context.strokePath(*square);
    if (!ticked)
        return;
    auto tick = ui::BezierPath::bezierPath();
    tick->setLineWidth(kIconLineWidth - 0.5);
    // The tick goes from the left at mid-height down to a point near the bottom, then up to the
    // right; the offsets keep it clear of the outline.
    tick->moveToPoint({ box.origin.x + 2.5, box.midY() });
    tick->lineToPoint({ box.midX() - 0.5, box.maxY() - 3 });
    tick->lineToPoint({ box.maxX() - 2.5, box.origin.y + 3 });
    context.setStrokeColor(ui::Color::whiteColor());
    context.strokePath(*tick);
}
