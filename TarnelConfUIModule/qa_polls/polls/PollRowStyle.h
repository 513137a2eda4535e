#pragma once

#include "ui/AttributedString.h"
#include "ui/Color.h"
#include "ui/Font.h"

// The common look of the poll rows: bold 13-point question text, 12-point
// answer text, one dark text colour, 24 points of margin on each side.
namespace poll_rows {

inline constexpr double kMargin = 24;

inline ui::ColorRef textColor() { return ui::Color::colorWithCalibratedRed(0.227, 0.235, 0.243, 1); }
inline ui::TextAttributes questionAttributes() { return { .font = ui::Font::boldSystemFontOfSize(13), .foregroundColor = textColor() }; }
inline ui::TextAttributes answerAttributes() { return { .font = ui::Font::systemFontOfSize(12), .foregroundColor = textColor() }; }

} // namespace poll_rows
