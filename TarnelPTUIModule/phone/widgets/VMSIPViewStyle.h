#pragma once

#include <string_view>

#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/TextField.h"

// The phone tab's colours (sRGB, 0-255 components) and its labels: not
// editable, no border, no background.
inline ui::ColorRef sipRGB(double red, double green, double blue, double alpha = 1)
{
    return ui::Color::colorWithSRGBRed(red / 255.0, green / 255.0, blue / 255.0, alpha);
}

// A named font falls back to the system font of the same size.
inline ui::TextFieldRef makeSIPLabel(const ui::Rect& frame, std::string_view fontName, double size, const ui::ColorRef& color,
                                     ui::TextAlignment alignment, bool truncatesTail)
{
    auto label = ui::TextField::labelWithString({});
    label->setFrame(frame);
    label->setFont(fontName.empty() ? ui::Font::systemFontOfSize(size) : ui::Font::fontWithNameOrSystemFont(fontName, size));
    label->setTextColor(color);
    label->setAlignment(alignment);
    if (truncatesTail)
        label->setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
    return label;
}
