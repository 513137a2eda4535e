// How a VMButton draws: its background shape for the current state, then its
// image and title where the image position puts them.
#include "VCommonUI/VMButton.h"

#include "ui/BezierPath.h"
#include "ui/GraphicsContext.h"

namespace {

constexpr double kImageTitleGap = 4;

// A rectangle rounded only at the corners of one side; the other side is square.
ui::BezierPathRef halfRoundedRect(const ui::Rect& r, double radius, bool roundRight)
{
    double x0 = r.origin.x, y0 = r.origin.y, x1 = x0 + r.size.width, y1 = y0 + r.size.height;
    auto path = ui::BezierPath::bezierPath();
    if (roundRight) {
        path->moveToPoint({ x0, y0 });
        path->lineToPoint({ x1 - radius, y0 });
        path->curveToPoint({ x1, y0 + radius }, { x1, y0 }, { x1, y0 });
        path->lineToPoint({ x1, y1 - radius });
        path->curveToPoint({ x1 - radius, y1 }, { x1, y1 }, { x1, y1 });
        path->lineToPoint({ x0, y1 });
    } else {
        path->moveToPoint({ x1, y0 });
        path->lineToPoint({ x1, y1 });
        path->lineToPoint({ x0 + radius, y1 });
        path->curveToPoint({ x0, y1 - radius }, { x0, y1 }, { x0, y1 });
        path->lineToPoint({ x0, y0 + radius });
        path->curveToPoint({ x0 + radius, y0 }, { x0, y0 }, { x0, y0 });
    }
    path->closePath();
    return path;
}

ui::BezierPathRef backgroundPath(VMButtonStyle style, const ui::Rect& bounds, double radius)
{
    switch (style) {
    case VMButtonStyle::Rounded:
        return ui::BezierPath::bezierPathWithRoundedRect(bounds, radius, radius);
    case VMButtonStyle::RoundedRight:
        return halfRoundedRect(bounds, radius, true);
    case VMButtonStyle::RoundedLeft:
        return halfRoundedRect(bounds, radius, false);
    default:
        return ui::BezierPath::bezierPathWithRect(bounds);
    }
}

ui::Rect centred(ui::Size size, const ui::Rect& in)
{
    return { in.midX() - size.width / 2, in.midY() - size.height / 2, size.width, size.height };
}

} // namespace

void VMButton::drawRect(const ui::Rect&)
{
    if (!ui::GraphicsContext::current() || isTransparent())
        return;
    drawBackground(bounds());
    drawContent(contentRect());
}

void VMButton::drawBackground(const ui::Rect& rect)
{
    auto* context = ui::GraphicsContext::current();
    VMButtonState state = currentState();
    if (state == VMButtonState::Normal && m_normalBackgroundDrawer)
        return m_normalBackgroundDrawer(*this, rect);
    auto fill = backgroundColorForState(state);
    auto border = borderColorForState(state);
    if (!fill && !border)
        return;
    auto path = backgroundPath(m_buttonStyle, rect, m_cornerRadius);
    if (fill) {
        context->setFillColor(fill);
        context->fillPath(*path);
    }
    if (border) {
        path->setLineWidth(m_borderWidth);
        context->setStrokeColor(border);
        context->strokePath(*path);
    }
}

void VMButton::drawContent(const ui::Rect& area)
{
    auto* context = ui::GraphicsContext::current();
    auto picture = m_vmImagePosition == VMImagePosition::TitleOnly ? nullptr : currentImage();
    ui::Size text = titleSize();
    ui::Size art = picture ? picture->size() : ui::Size {};
    ui::Rect imageRect, textRect;
    switch (m_vmImagePosition) {
    case VMImagePosition::TitleOnly:
        textRect = centred(text, area);
        break;
    case VMImagePosition::ImageOnly:
        imageRect = centred(art, area);
        break;
    case VMImagePosition::ImageAbove: {
        double top = area.midY() + (art.height + text.height) / 2;
        imageRect = { area.midX() - art.width / 2, top - art.height, art.width, art.height };
        textRect = { area.midX() - text.width / 2, top - art.height - text.height, text.width, text.height };
        break;
    }
    default: {
        double gap = text.width > 0 && art.width > 0 ? kImageTitleGap : 0;
        double left = area.midX() - (art.width + gap + text.width) / 2;
        bool imageFirst = m_vmImagePosition == VMImagePosition::ImageLeft;
        double imageX = imageFirst ? left : left + text.width + gap;
        double textX = imageFirst ? left + art.width + gap : left;
        imageRect = { imageX, area.midY() - art.height / 2, art.width, art.height };
        textRect = { textX, area.midY() - text.height / 2, text.width, text.height };
        break;
    }
    }
    if (picture)
        context->drawImage(picture, imageRect);
    if (text.width > 0) {
        context->setFillColor(currentTitleColor() ? currentTitleColor() : ui::Color::controlTextColor());
        context->drawText(titleForDrawing().string(), textRect);
    }
}
