#pragma once

#include <cstdint>

#include "ui/Geometry.h"

namespace ui {
class AttributedString;
}

// Measures attributed text for laying out labels, tips and caption lines.
// Each measurement lays the text out afresh in its own text container, text
// storage and layout manager; nothing is cached.
class VMStringUtil {
public:
    // The size the text uses within that width and height; zero for an empty text.
    static ui::Size sizeForWidth(float width, float height, const ui::AttributedString& text);
    static double heightForWidth(double width, const ui::AttributedString& text);
    static double widthForHeight(double height, const ui::AttributedString& text);
    // The lines the text takes at that width: 0 for an empty text, at least 1 otherwise.
    static uint32_t countForWidth(double width, const ui::AttributedString& text);
};
