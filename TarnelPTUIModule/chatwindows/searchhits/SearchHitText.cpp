/*
 * Builds the text looks for search hits and paints highlights into a string the caller owns,
 * before or after other attributes are set.
 */
#include "chatwindows/searchhits/SearchHitText.h"

#include "chatwindows/views/ChatWindowViewDrawing.h"
#include "ui/Font.h"

namespace search_hit_text {

ui::TextAttributes bodyLook(const ui::ParagraphStyle& style)
{
    ui::TextAttributes look;
    look.foregroundColor = chat_view_drawing::rgb(57, 57, 77);
    look.font = ui::Font::systemFontOfSize(13);
    look.paragraphStyle = style;
    return look;
}

void highlightMatches(ui::AttributedString& text, const std::vector<base::Range>& positions)
{
    ui::TextAttributes match;
    match.backgroundColor = chat_view_drawing::rgb(255, 240, 180);
    for (const base::Range& range : positions) {
        // Subtracting keeps a huge length from wrapping round; the location test comes first. In a
        // text of 10, {8, 2} is painted and {8, 3} is skipped.
        if (range.location == base::kNotFound || range.location > text.length()
            || range.length > text.length() - range.location)
            continue;
        text.addAttributes(match, range);
    }
}

void markHitMessage(ui::AttributedString& text)
{
    // With fewer than two units there is nothing besides the separator to paint.
    if (text.length() < 2)
        return;
    ui::TextAttributes hit;
    hit.backgroundColor = chat_view_drawing::rgb(215, 236, 253);
    text.addAttributes(hit, { 0, text.length() - 1 });
}

} // namespace search_hit_text
