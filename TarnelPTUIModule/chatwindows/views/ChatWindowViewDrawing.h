#pragma once

#include <string>

#include "ui/Forward.h"
#include "ui/Color.h"
#include "ui/Geometry.h"

// Drawing shared by the chat windows' small views: grey levels out of 255,
// a horizontal rule across a view, and a one-line text placed at a point.
namespace chat_view_drawing {

ui::ColorRef grey(double level);
ui::ColorRef rgb(double red, double green, double blue);
void fill(const ui::Rect& rect, const ui::ColorRef& color);
void horizontalRule(double y, double width, double lineWidth, const ui::ColorRef& color);
void textAt(const std::string& text, ui::Point origin, double fontSize, const ui::ColorRef& color);

} // namespace chat_view_drawing
