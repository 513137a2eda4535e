#pragma once

#include <string>

#include "ui/AttributedString.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/Geometry.h"
#include "ui/Image.h"
#include "ui/ParagraphStyle.h"

// The look shared by an app card and the cells inside it: its colours, fonts,
// paragraph spacing and how its pictures are drawn.
namespace chat_cards {

// Colours as six hexadecimal digits.
inline constexpr const char* kTextColor = "232333";
inline constexpr const char* kSummaryColor = "64A0E1";
inline constexpr const char* kLinkColor = "0E71EB";
inline constexpr const char* kBandColor = "EFEFEF";
inline constexpr const char* kButtonColor = "EDEDF4";
inline constexpr const char* kHoveredButtonColor = "C6C6DA";
inline constexpr const char* kInnerFrameColor = "EDEDF4";

// U+2029, which ends each paragraph of the card.
inline constexpr const char* kParagraphEnd = "\u2029";
// The custom attribute that carries the address a text opens.
inline constexpr const char* kLinkAttribute = "link";

ui::ColorRef colorOf(const char* rrggbb);
// The item's colour, else the card's default text colour.
ui::ColorRef colorOr(const ui::ColorRef& color);

// An italic item's font: "Verdana" italic (and bold when bold) of that size,
// else the bold system font of that size when no such face is installed.
ui::FontRef italicFont(bool bold, double size);

ui::ParagraphStyle spacing(double before, double after);
// Text in the system font of that size and the card's default colour.
ui::TextAttributes plainText(double size);

// The attachment character of a cell, with no other attribute.
ui::AttributedString attachmentOf(const std::shared_ptr<ui::TextAttachmentCell>& cell);

// An image at its own size with its top left at origin, composited over what
// is there, fully opaque, the right way up in a flipped view.
void drawImageAt(const ui::ImageRef& image, ui::Point origin);
// An attributed text of one style drawn in a rectangle.
void drawTextInRect(const ui::AttributedString& text, const ui::Rect& rect);

} // namespace chat_cards
