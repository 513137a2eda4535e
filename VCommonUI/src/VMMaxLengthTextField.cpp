/*
 * A text field that hands its length limit to a formatter and handles the paste command itself,
 * inserting the pasteboard's plain text.
 */
#include "VCommonUI/VMMaxLengthTextField.h"

#include "VCommonUI/VPMaxLengthFormatter.h"
#include "ui/Pasteboard.h"

namespace {

constexpr std::string_view kPasteCommand = "paste:";

} // namespace

VMMaxLengthTextField::VMMaxLengthTextField(const ui::Rect& frame)
    : ui::TextField(frame)
{
}

std::shared_ptr<VMMaxLengthTextField> VMMaxLengthTextField::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMMaxLengthTextField>(new VMMaxLengthTextField(frame));
}

void VMMaxLengthTextField::setMax(uint64_t max)
{
    m_max = max;
    // The formatter is built for one limit, so a change of limit needs a new one.
    setFormatter(VPMaxLengthFormatter::create(max));
}

void VMMaxLengthTextField::paste()
{
    auto* pasteboard = ui::Pasteboard::generalPasteboard();
    if (!pasteboard)
        return;
    // An empty or absent string is ignored, so pasting it does not touch the current text.
    if (auto text = pasteboard->stringForType(ui::kPasteboardTypeString); text && !text->empty())
        insertText(*text);
}

bool VMMaxLengthTextField::runCommand(std::string_view selector)
{
    if (selector == kPasteCommand) {
        paste();
        // Reports the command as handled even when there was nothing to paste, so the base class
        // does not paste a second time.
        return true;
    }
    return ui::TextField::runCommand(selector);
}
