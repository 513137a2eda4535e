/*
 * Replaces the text view's copy with one that joins the selected ranges, thins out their line
 * breaks and puts the result on the general pasteboard in two forms.
 */
#include "audio/joinaudio/VMAudioTelInfoTextView.h"

#include "ui/Font.h"
#include "ui/Pasteboard.h"
#include "ui/RTF.h"
#include "ui/TextStorage.h"

namespace {

// Every "\n\n" becomes "\n" in one pass from the left: pairs do not
// overlap, so three line breaks leave two.
std::string withoutDoubledLineBreaks(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        result += text[i];
        // Skipping the second break of a pair makes four breaks two and five three; the bounds
        // test lets a break at the very end through.
        if (text[i] == '\n' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
    }
    return result;
}

} // namespace

std::shared_ptr<VMAudioTelInfoTextView> VMAudioTelInfoTextView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMAudioTelInfoTextView> view(new VMAudioTelInfoTextView(frame));
    view->didCreate();
    return view;
}

void VMAudioTelInfoTextView::copy()
{
    ui::Pasteboard* board = ui::Pasteboard::generalPasteboard();
    // Types are declared before any data is set, as the pasteboard expects.
    board->declareTypes({ ui::kPasteboardTypeRTFD, ui::kPasteboardTypeString });
    std::string selected;
    for (const base::Range& range : selectedRanges())
        selected += textStorage()->attributedSubstring(range).string();
    // Both forms are made from this one cleaned string, so a plain and a rich paste give the same
    // words.
    const std::string text = withoutDoubledLineBreaks(selected);
    board->setString(text);
    ui::TextAttributes attributes;
    attributes.font = ui::Font::systemFontOfSize(14);
    const std::string rich = ui::RtfWriter::write(ui::AttributedString(text, attributes));
    board->setData(base::Bytes(rich.begin(), rich.end()), ui::kPasteboardTypeRTFD);
}
