/*
 * Builds the chip-and-text field and answers questions about single characters. A chip is one
 * attachment character in the text storage whose attachment cell is a VMAlternateHostCell, so
 * finding chips, restyling them and listing them all go through cellAtIndex. The grey example is
 * prepared once at creation and painted over the empty field at draw time, without becoming part
 * of the text.
 */
#include "scheduling/alternatehost/VMAlternateHostTextView.h"

#include "VCommonUI/VMStringAttributes.h"
#include "VCommonUI/VPBundleHelper.h"
#include "scheduling/alternatehost/VMAlternateHostCell.h"
#include "ui/Font.h"
#include "ui/TextMeasurer.h"

std::shared_ptr<VMAlternateHostTextView> VMAlternateHostTextView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMAlternateHostTextView> view(new VMAlternateHostTextView(frame));
    // Both steps run on the finished shared pointer rather than in the constructor. awakeFromNib
    // prepares the example text, so a view built without create would draw none.
    view->didCreate();
    view->awakeFromNib();
    return view;
}

VMAlternateHostTextView::VMAlternateHostTextView(const ui::Rect& frame) : VMSelfDrawnSelectionTextView(frame) { }

// "Lucida Grande" may be missing; the system font of the same size stands in.
void VMAlternateHostTextView::awakeFromNib()
{
    ui::TextAttributes attributes;
    attributes.font = ui::Font::fontWithNameOrSystemFont("Lucida Grande", 11);
    attributes.foregroundColor = ui::Color::grayColor();
    m_placeHolderString = ui::AttributedString(
        VPBundleHelper::localizedString("LN_Schedule_Input_Alternate_Host_Example_18144"), attributes);
}

std::shared_ptr<VMAlternateHostCell> VMAlternateHostTextView::cellAtIndex(uint64_t index) const
{
    const auto& text = textStorage()->characters();
    // The bounds check comes first because text[index] is read in the same condition; an index
    // equal to the length is already outside.
    if (index >= text.size() || text[index] != ui::kAttachmentCharacter)
        return nullptr;
    const auto attachment = textStorage()->attributesAtIndex(index).attachment;
    // The cast gives null for an attachment with another kind of cell, so such an attachment is
    // not taken for a chip.
    return attachment ? std::dynamic_pointer_cast<VMAlternateHostCell>(attachment->cell) : nullptr;
}

std::vector<std::shared_ptr<VMAlternateHostCell>> VMAlternateHostTextView::cells() const
{
    std::vector<std::shared_ptr<VMAlternateHostCell>> found;
    for (uint64_t index = 0; index < textStorage()->length(); ++index)
        if (auto cell = cellAtIndex(index))
            found.push_back(std::move(cell));
    return found;
}

bool VMAlternateHostTextView::setTokenStyleAtIndex(uint64_t index, uint64_t style)
{
    auto cell = cellAtIndex(index);
    if (cell)
        cell->setStyle(style);
    // The result tells the caller whether a chip took the style; plain text gives false.
    return cell != nullptr;
}

ui::ColorRef VMAlternateHostTextView::selectionBackground(bool active) const
{
    return active ? ui::Color::colorWithDeviceRed(175 / 255.0, 215 / 255.0, 1, 1) : ui::Color::colorWithDeviceWhite(0.85, 1);
}

void VMAlternateHostTextView::drawRect(const ui::Rect& dirtyRect)
{
    ui::TextView::drawRect(dirtyRect);
    // A field holding just one chip is not empty, since the chip is itself a character. The second
    // test also guarantees the run that front() reads below.
    if (!textStorage()->characters().empty() || m_placeHolderString.empty())
        return;
    const ui::Size size = ui::TextMeasurer::shared()->sizeOfString(m_placeHolderString);
    drawStringInRect(m_placeHolderString.string(), ui::Rect(kPlaceholderOrigin, size),
                     &m_placeHolderString.runs().front().attributes);
}
