/*
 * Draws one chosen host as a single attachment character in a text view, measures it and handles
 * clicks on it. The same label from attString is used for measuring and for painting, so the
 * chip's width follows the text that appears on it. The style decides the fill and whether the
 * text is white. A click arrives in trackMouse, which either takes the character out of the text
 * storage or selects it.
 */
#include "scheduling/alternatehost/VMAlternateHostCell.h"

#include "VCommonUI/VMStringAttributes.h"
#include "base/Strings.h"
#include "ui/BezierPath.h"
#include "ui/Event.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"
#include "ui/TextView.h"

namespace {

constexpr const char* kAlternateHostCellMark = "\u00D7";

// Takes channels from 0 to 255 but alpha from 0 to 1: red 55 becomes about 0.216.
ui::ColorRef alternateHostCellRGB(double red, double green, double blue, double alpha = 1)
{
    return ui::Color::colorWithDeviceRed(red / 255.0, green / 255.0, blue / 255.0, alpha);
}

// The default covers kStyleNormal and also unknown numbers, since setStyle accepts whatever
// uint64_t it is given.
ui::ColorRef alternateHostCellFill(uint64_t style)
{
    switch (style) {
    case VMAlternateHostCell::kStyleSelected: return alternateHostCellRGB(55, 135, 235, 0.8);
    case VMAlternateHostCell::kStyleWindowNotKey: return ui::Color::colorWithDeviceWhite(0.9, 1);
    default: return alternateHostCellRGB(213, 232, 251, 0.8);
    }
}

ui::AttributedString alternateHostCellText(std::string text, bool selected, const ui::ColorRef& otherColor)
{
    ui::TextAttributes attributes;
    attributes.font = ui::Font::systemFontOfSize(13);
    attributes.foregroundColor = selected ? ui::Color::whiteColor() : otherColor;
    return ui::AttributedString(std::move(text), attributes);
}

} // namespace

std::shared_ptr<VMAlternateHostCell> VMAlternateHostCell::create(std::string name, std::string email, std::string jid)
{
    std::shared_ptr<VMAlternateHostCell> cell(new VMAlternateHostCell());
    cell->m_name = std::move(name);
    cell->m_email = std::move(email);
    cell->m_jid = std::move(jid);
    return cell;
}

ui::AttributedString VMAlternateHostCell::attString() const
{
    std::string label = m_name.empty() ? m_email : m_name;
    if (label.empty())
        return {};
    // Length and cut are counted in UTF-16 units. A label of 29 stays whole, while one of 30
    // becomes 28 plus three dots, so 31 in all.
    if (base::utf16Length(label) > kLongestWholeLabel)
        label = base::substringWithRange(label, base::Range { 0, kCutLabelLength }) + "...";
    return alternateHostCellText(std::move(label), m_style == kStyleSelected, alternateHostCellRGB(68, 68, 68));
}

// The padding holds the mark, the gaps and the chip's side insets. drawWithFrame starts the label
// at the mark's width plus 16, so 17 less the mark's width remains to its right; changing one
// number means checking the others.
ui::Size VMAlternateHostCell::cellSize() const
{
    const ui::AttributedString label = attString();
    const double labelWidth = label.empty() ? 0 : ui::TextMeasurer::shared()->sizeOfString(label).width;
    return { labelWidth + kChipPadding, kChipHeight };
}

// The negative origin hangs 5 of the chip's 20 points below the baseline and leaves 15 above it.
ui::Rect VMAlternateHostCell::cellFrameForTextContainer(const ui::TextContainer*, const ui::Rect&, ui::Point, uint64_t)
{
    return { { 0, -kBelowBaseline }, cellSize() };
}

// For a frame at (0, 0) that is 20 high, the square runs from 8 to 18 across and from 5 to 15
// down. The mark is painted from x 10, so moving one calls for moving the other.
ui::Rect VMAlternateHostCell::removeMarkRect(const ui::Rect& cellFrame)
{
    return { cellFrame.origin.x + kRemoveMarkLeft, cellFrame.midY() - kRemoveMarkSize / 2, kRemoveMarkSize,
             kRemoveMarkSize };
}

void VMAlternateHostCell::drawWithFrame(const ui::Rect& cellFrame, ui::View*)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const bool selected = m_style == kStyleSelected;
    ui::Rect chip = cellFrame;
    // Insetting 3 points on both sides leaves a gap of 6 between neighbouring chips, though their
    // frames touch.
    chip.origin.x += 3;
    chip.size.width -= 6;
    context->setFillColor(alternateHostCellFill(m_style));
    context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(chip, 3, 3));

    // The text is centred on the chip and set one point lower (flipped: down is +y).
    auto* measurer = ui::TextMeasurer::shared();
    const ui::AttributedString mark = alternateHostCellText(kAlternateHostCellMark, selected, alternateHostCellRGB(170, 170, 170));
    const ui::Size markSize = measurer->sizeOfString(mark);
    const double markY = cellFrame.midY() - markSize.height / 2 + 1;
    drawStringInRect(mark.string(), ui::Rect(cellFrame.origin.x + 10, markY, markSize.width, markSize.height),
                     &mark.runs().front().attributes);
    const ui::AttributedString label = attString();
    // An empty label may have no runs, so leaving here keeps runs().front() below from reading
    // one; the chip then shows its mark alone.
    if (label.empty())
        return;
    const ui::Size labelSize = measurer->sizeOfString(label);
    drawStringInRect(label.string(),
                     ui::Rect(cellFrame.origin.x + markSize.width + 16, cellFrame.midY() - labelSize.height / 2 + 1,
                              labelSize.width, labelSize.height),
                     &label.runs().front().attributes);
}

bool VMAlternateHostCell::trackMouse(const ui::Event& event, const ui::Rect& cellFrame, ui::View* controlView,
                                     uint64_t charIndex)
{
    auto* view = dynamic_cast<ui::TextView*>(controlView);
    // Another kind of view has no text to edit, so the click counts as handled and does nothing.
    if (!view)
        return true;
    // The null view stands for window coordinates, in which the event gives its location;
    // cellFrame is in the text view's own.
    const ui::Point point = view->convertPointFromView(event.locationInWindow(), nullptr);
    if (ui::rectContainsPoint(removeMarkRect(cellFrame), point))
        removeChip(*view, charIndex);
    else
        view->setSelectedRange({ charIndex, 1 });
    return true;
}

// The view is asked with two blanks in the chip's place, as the platform asks
// when a chip is deleted; the chip then goes.
void VMAlternateHostCell::removeChip(ui::TextView& view, uint64_t charIndex)
{
    if (!view.shouldChangeTextInRange({ charIndex, 1 }, std::string("  ")))
        return;
    auto storage = view.textStorage();
    storage->beginEditing();
    storage->replaceCharactersInRange({ charIndex, 1 }, std::string_view());
    storage->endEditing();
    // The caret takes the removed chip's place before didChangeText, so code reacting to the
    // change finds the final selection. Taking the character out can release the cell, and no
    // member of it is used afterwards.
    view.setSelectedRange({ charIndex, 0 });
    view.didChangeText();
}
