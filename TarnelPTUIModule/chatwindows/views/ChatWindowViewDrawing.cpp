/*
 * Small drawing helpers for the chat window's views: colours from 0-255 levels, filled rectangles,
 * horizontal lines and text. Fills and lines go to the current graphics context, and without one
 * they draw nothing.
 */
#include "chatwindows/views/ChatWindowViewDrawing.h"

#include "VCommonUI/VMStringAttributes.h"
#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"

namespace chat_view_drawing {

ui::ColorRef grey(double level) { return rgb(level, level, level); }

ui::ColorRef rgb(double red, double green, double blue)
{
    // Levels run from 0 to 255 and are divided down to 0-1: 51 becomes 0.2. The colour is fully
    // opaque.
    return ui::Color::colorWithCalibratedRed(red / 255, green / 255, blue / 255, 1);
}

void fill(const ui::Rect& rect, const ui::ColorRef& color)
{
    if (auto* context = ui::GraphicsContext::current()) {
        context->setFillColor(color);
        context->fillRect(rect);
    }
}

void horizontalRule(double y, double width, double lineWidth, const ui::ColorRef& color)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    // A stroke is centred on its path: at y 10 with width 1 it covers 9.5 to 10.5.
    auto path = ui::BezierPath::bezierPath();
    path->moveToPoint({ 0, y });
    path->lineToPoint({ width, y });
    path->setLineWidth(lineWidth);
    context->setStrokeColor(color);
    context->strokePath(*path);
}

void textAt(const std::string& text, ui::Point origin, double fontSize, const ui::ColorRef& color)
{
    const auto font = ui::Font::systemFontOfSize(fontSize);
    // The rectangle is exactly the measured size of the text, so origin is its corner and not the
    // baseline.
    const ui::Size size = ui::TextMeasurer::shared()->sizeOfString(text, font);
    const auto attributes = stringAttributesWithColor(color, font, ui::TextAlignment::Natural);
    drawStringInRect(text, ui::Rect(origin.x, origin.y, size.width, size.height), &attributes);
}

} // namespace chat_view_drawing
