/*
 * Draws a framed group with an optional title and keeps one content view fitted inside it. The
 * geometry is derived on demand: the title height decides how far the border retreats from the
 * title's edge, and the border, its width and the margins decide the content rectangle. Setters
 * that affect this geometry go through layoutContent(), which refits the content and asks for a
 * redraw; the others only ask for a redraw. Coordinates have y growing upwards, so a title at the
 * top lies at maxY.
 */
#include "ui/Box.h"

#include <algorithm>

#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/TextMeasurer.h"

namespace ui {

BoxRef Box::create(const Rect& frame)
{
    BoxRef box(new Box(frame));
    // Gives the box a content view from the start; since setContentView() refuses null, it can
    // later be replaced but not cleared.
    box->setContentView(View::create());
    return box;
}

Box::Box(const Rect& frame)
    : View(frame)
{
}

void Box::setBoxType(BoxType type)
{
    m_type = type;
    layoutContent();
}

void Box::setTitle(std::string title)
{
    m_title = std::move(title);
    layoutContent();
}

void Box::setTitlePosition(TitlePosition position)
{
    m_titlePosition = position;
    layoutContent();
}

std::shared_ptr<Font> Box::titleFont() const
{
    // With no font set, the small system font is used, so titleHeight() has a font to measure.
    return m_titleFont ? m_titleFont : Font::systemFontOfSize(Font::kSmallSystemFontSize);
}

void Box::setTitleFont(std::shared_ptr<Font> font)
{
    m_titleFont = std::move(font);
    layoutContent();
}

void Box::setTransparent(bool transparent)
{
    m_transparent = transparent;
    setNeedsDisplay(true);
}

void Box::setBorderWidth(double width)
{
    // Negative widths count as zero, since the width is also used as an inset and would push the
    // content outwards. It takes effect only for the Custom type.
    m_borderWidth = std::max(0.0, width);
    layoutContent();
}

void Box::setCornerRadius(double radius)
{
    // contentRect() does not depend on the radius, so a redraw is enough.
    m_cornerRadius = radius;
    setNeedsDisplay(true);
}

void Box::setBorderColor(std::shared_ptr<Color> color)
{
    m_borderColor = std::move(color);
    setNeedsDisplay(true);
}

void Box::setFillColor(std::shared_ptr<Color> color)
{
    m_fillColor = std::move(color);
    setNeedsDisplay(true);
}

void Box::setContentView(const ViewRef& view)
{
    // Setting the present view again stops here, so it is not removed and added back.
    if (!view || view == m_contentView)
        return;
    if (m_contentView)
        m_contentView->removeFromSuperview();
    m_contentView = view;
    addSubview(view);
    layoutContent();
}

void Box::setContentViewMargins(Size margins)
{
    m_margins = margins;
    layoutContent();
}

// Separators have no title even when one is set; the text is kept and shows again if the type
// changes.
bool Box::showsTitle() const
{
    return m_type != BoxType::Separator && m_titlePosition != TitlePosition::NoTitle && !m_title.empty();
}

bool Box::titleAtTop() const
{
    return m_titlePosition == TitlePosition::AboveTop || m_titlePosition == TitlePosition::AtTop
        || m_titlePosition == TitlePosition::BelowTop;
}

double Box::titleHeight() const
{
    // Zero when no title shows, which turns all the title band steps below into no-ops, whatever
    // the position.
    return showsTitle() ? TextMeasurer::shared()->metricsOfFont(*titleFont()).lineHeight() : 0;
}

double Box::borderInset() const
{
    if (m_type == BoxType::Custom)
        return m_borderWidth;
    // The 1 matches the line width that drawRect() uses for boxes that are not Custom.
    return m_type == BoxType::Separator ? 0 : 1;
}

Rect Box::titleRect() const
{
    double height = titleHeight();
    if (height == 0)
        return {};
    const Rect& b = bounds();
    double y = titleAtTop() ? b.maxY() - height : b.minY();
    return { b.minX(), y, b.width(), height };
}

// How much of the title band lies outside the border: all of it above the
// top or below the bottom, half of it when the title sits on the border line,
// none of it just inside the border. The rest of the band is taken from the content.
double Box::titleOutsideBorder() const
{
    double height = titleHeight();
    switch (m_titlePosition) {
    case TitlePosition::AboveTop:
    case TitlePosition::BelowBottom:
        return height;
    case TitlePosition::AtTop:
    case TitlePosition::AtBottom:
        return height / 2;
    default:
        return 0;
    }
}

// Takes `amount` off the title's side of the rect.
Rect Box::withoutTitleBand(Rect rect, double amount) const
{
    rect.size.height = std::max(0.0, rect.size.height - amount);
    // Lowering the height alone trims the top. For a title at the bottom the origin must also move
    // up: 14 off a rectangle with y = 0 and height 100 gives y = 14 and height 86.
    if (!titleAtTop())
        rect.origin.y += amount;
    return rect;
}

Rect Box::borderRect() const
{
    return withoutTitleBand(bounds(), titleOutsideBorder());
}

Rect Box::contentRect() const
{
    if (m_type == BoxType::Separator)
        return {};
    double inset = borderInset();
    Rect rect = rectInset(borderRect(), inset + m_margins.width, inset + m_margins.height);
    // Takes the part of the band that borderRect() left inside. With an AtTop title 14 high, the
    // border has given up 7 and the content gives up the other 7; with AboveTop nothing remains to
    // take.
    rect = withoutTitleBand(rect, titleHeight() - titleOutsideBorder());
    // The height was already held at zero by withoutTitleBand(); the width needs its own limit
    // when insets exceed a narrow box.
    rect.size.width = std::max(0.0, rect.size.width);
    return rect;
}

void Box::setFrameFromContentFrame(const Rect& contentFrame)
{
    // The distances between the box's edges and its content do not depend on the box's size.
    Rect inside = contentRect();
    const Rect& b = bounds();
    double left = inside.minX() - b.minX();
    double bottom = inside.minY() - b.minY();
    double extraWidth = b.width() - inside.width();
    double extraHeight = b.height() - inside.height();
    // If the content sits at (6, 20) and measures 188 by 74 in a 200 by 100 box, a content frame
    // of (50, 50, 100, 40) gives a box frame of (44, 30, 112, 66).
    setFrame({ contentFrame.origin.x - left, contentFrame.origin.y - bottom, contentFrame.size.width + extraWidth,
               contentFrame.size.height + extraHeight });
}

void Box::layoutContent()
{
    if (m_contentView)
        m_contentView->setFrame(contentRect());
    setNeedsDisplay(true);
}

// The old size is not needed, because the content frame is worked out afresh from the current
// bounds.
void Box::resizeSubviewsWithOldSize(Size)
{
    layoutContent();
}

void Box::drawRect(const Rect&)
{
    auto* context = GraphicsContext::current();
    // Transparent hides border, fill and title alike, but the content keeps its place, as the
    // geometry ignores this flag.
    if (!context || m_transparent)
        return;
    Rect border = borderRect();
    if (m_type == BoxType::Separator) {
        context->setFillColor(Color::separatorColor());
        // A separator is one line, 1 high, across the middle of the bounds; the return below skips
        // the fill and border.
        context->fillRect({ border.minX(), border.midY(), border.width(), 1 });
        return;
    }
    if (m_type == BoxType::Custom && m_fillColor) {
        context->setFillColor(m_fillColor);
        context->fillPath(*BezierPath::bezierPathWithRoundedRect(border, m_cornerRadius, m_cornerRadius));
    }
    double lineWidth = m_type == BoxType::Custom ? m_borderWidth : 1;
    if (lineWidth > 0) {
        context->setStrokeColor(m_type == BoxType::Custom && m_borderColor ? m_borderColor : Color::separatorColor());
        context->strokeRect(border, lineWidth);
    }
    // Drawn last, so that a title sitting on the border line comes out on top of it.
    if (showsTitle())
        context->drawText(m_title, titleRect());
}

} // namespace ui
