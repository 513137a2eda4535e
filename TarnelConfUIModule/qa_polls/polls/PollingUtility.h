#pragma once

#include <string>

#include "ui/AttributedString.h"
#include "ui/Geometry.h"

// Text measuring of the poll rows: sizes are bounding sizes of the text
// drawn from the line-fragment origin, rounded up to a whole point.
class PollingUtility {
public:
    // The size of the text laid out at that width, any height.
    static ui::Size calculateStringHeightWithWidth(const std::string& text, double width, const ui::TextAttributes& attributes);
    // The size of the text laid out on lines of that height, any width.
    static ui::Size calculateStringWidthWithHeight(const std::string& text, double height, const ui::TextAttributes& attributes);
};
