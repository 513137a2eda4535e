#pragma once

#include <vector>

#include "ui/AttributedString.h"
#include "ui/ParagraphStyle.h"

// The looks of the search hits' text: what ends each paragraph, the body
// text, and the highlighted matches.
namespace search_hit_text {

// U+2029, the paragraph separator.
inline constexpr const char* kParagraphEnd = "\xE2\x80\xA9";

// A message body's look: dark blue-grey, 13 points, in that paragraph style.
ui::TextAttributes bodyLook(const ui::ParagraphStyle& style);
// Paints each match that lies inside the text: a range at kNotFound, or one
// ending past the text, is left alone (the ranges come from the messenger).
void highlightMatches(ui::AttributedString& text, const std::vector<base::Range>& positions);
// The light blue behind the message that is the hit, separator excluded.
void markHitMessage(ui::AttributedString& text);

} // namespace search_hit_text
