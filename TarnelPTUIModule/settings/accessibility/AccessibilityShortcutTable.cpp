// The accessibility pane's table of the meeting's keyboard shortcuts: a
// header row and one row per shortcut, descriptions in the first column
// (60 % of the table), key combinations in the second (40 %), each cell with
// a light line under it.
#include <array>
#include <utility>

#include "VCommonUI/VPBundleHelper.h"
#include "settings/accessibility/SettingsAccessibilityTab.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/ParagraphStyle.h"
#include "ui/TextStorage.h"

namespace {

// Speaker view and gallery view share one combination: one key toggles them.
constexpr std::array<std::pair<const char*, const char*>, 22> kAccessibilityShortcuts { {
    { "Mute/Unmute my audio", "Shift+Command+A" },
    { "Start/Stop video", "Shift+Command+V" },
    { "Switch camera", "Shift+Command+N" },
    { "Start/Stop share screen", "Shift+Command+S" },
    { "Pause/Resume share (available only when you are sharing your screen)", "Shift+Command+T" },
    { "Start/Stop local recording", "Shift+Command+R" },
    { "Start/Stop cloud recording", "Shift+Command+C" },
    { "Enter/Exit full screen mode", "Shift+Command+F" },
    { "Switch to minimal window", "Shift+Command+M" },
    { "Mute audio for everyone except host (available only to the host)", "Control+Command+M" },
    { "Unmute audio for everyone except host (available only to the host)", "Control+Command+U" },
    { "Switch to speaker view", "Shift+Command+W" },
    { "Switch to gallery view", "Shift+Command+W" },
    { "View the previous 25 video participants in gallery view", "Control+P" },
    { "View the next 25 video participants in gallery view", "Control+N" },
    { "Display/Hide chat", "Shift+Command+H" },
    { "Display/Hide manage participants", "Command+U" },
    { "Open the invite window", "Command+I" },
    { "Raise hand/Lower hand", "Option+Y" },
    { "Gain remote control", "Ctrl+Shift+R" },
    { "Stop remote control", "Ctrl+Shift+G" },
    { "Screenshot", "Command+T" },
} };

constexpr double kAccessibilityCellPadding = 7;
constexpr double kAccessibilityCellBorder = 1;
// On the white scale 0 is black and 1 is white, so 0.85 gives a light grey line.
constexpr double kAccessibilityBorderWhite = 0.85;

// Sets the font only. The paragraph style is left to addCell, because it has to carry the table
// block of one particular cell.
ui::TextAttributes accessibilityStyle(const ui::FontRef& font)
{
    ui::TextAttributes attributes;
    attributes.font = font;
    return attributes;
}

} // namespace

// Each row is a map with a single entry, from the localized description to the key combination,
// which is not localized. The vector keeps the order of the table above; one map for all rows
// would sort them by description and merge any two whose translations match.
std::vector<std::map<std::string, std::string>> SettingsAccessibilityTab::getAllShortcuts()
{
    std::vector<std::map<std::string, std::string>> rows;
    for (const auto& [description, keys] : kAccessibilityShortcuts)
        rows.push_back({ { VPBundleHelper::localizedString(description), keys } });
    return rows;
}

// Appends one cell to the text as a paragraph of its own, whose attributes tie it to its row and
// column. Rows and columns count from 0, and buildShortcutTable adds cells left to right, row by
// row.
void SettingsAccessibilityTab::addCell(const std::string& string, const ui::TextAttributes& attributes,
                                       const ui::TextTableRef& table, long row, long column, ui::AttributedString& text)
{
    auto block = ui::TextTableBlock::create(table, row, 1, column, 1);
    block->setContentWidth(column == 0 ? 60 : 40, ui::TextBlockValueType::Percentage);
    // Clears the border on all edges before the next line sets the one under the cell; in the
    // opposite order that line would be erased too.
    block->setWidth(0, ui::TextBlockLayer::Border);
    block->setWidth(kAccessibilityCellBorder, ui::TextBlockLayer::Border, ui::RectEdge::MaxY);
    block->setBorderColor(ui::Color::colorWithCalibratedWhite(kAccessibilityBorderWhite, 1), ui::RectEdge::MaxY);
    block->setWidth(kAccessibilityCellPadding, ui::TextBlockLayer::Padding);
    block->setVerticalAlignment(ui::TextBlockVerticalAlignment::Middle);
    ui::ParagraphStyle style = ui::ParagraphStyle::defaultParagraphStyle();
    style.setAlignment(ui::TextAlignment::Left);
    // Works on a copy, since the caller reuses the same attributes for many cells while the block
    // belongs to this one alone.
    ui::TextAttributes cellAttributes = attributes;
    cellAttributes.paragraphStyle = style;
    block->applyToAttributes(cellAttributes);
    // The line break ends the paragraph; without it the next cell's text would run on in this one.
    text.append(string + "\n", cellAttributes);
}

// Builds the whole table in a local text first and needs m_hotkeyView to exist by the end.
void SettingsAccessibilityTab::buildShortcutTable()
{
    const ui::TextAttributes header = accessibilityStyle(ui::Font::boldSystemFontOfSize(14));
    const ui::TextAttributes description = accessibilityStyle(ui::Font::systemFontOfSize(13));
    const ui::TextAttributes keys = accessibilityStyle(ui::Font::boldSystemFontOfSize(13));
    auto table = ui::TextTable::create();
    table->setNumberOfColumns(2);
    table->setLayoutAlgorithm(ui::TextTableLayoutAlgorithm::Automatic);
    table->setCollapsesBorders(false);
    table->setHidesEmptyCells(true);
    ui::AttributedString text;
    addCell(VPBundleHelper::localizedString("Description"), header, table, 0, 0, text);
    addCell(VPBundleHelper::localizedString("Shortcut"), header, table, 0, 1, text);
    // Row 0 is the header, so the 22 shortcuts fill rows 1 to 22.
    long row = 1;
    for (const auto& shortcut : getAllShortcuts()) {
        // Runs once per shortcut, as each map has one entry; a second entry would land in the same
        // row.
        for (const auto& [what, combination] : shortcut) {
            addCell(what, description, table, row, 0, text);
            addCell(combination, keys, table, row, 1, text);
        }
        ++row;
    }
    // Replaces whatever the view showed, so building again does not add a second table.
    m_hotkeyView->textStorage()->setAttributedString(text);
}
