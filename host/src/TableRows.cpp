/*
 * Reads tables as text by walking each row's view tree and pairing every visible text with its
 * view. Searches go through these pairs, while reports join them into one line per row. The pairs
 * hold raw view pointers, so they must not outlive the row views.
 */
#include "TableRows.h"

#include <utility>

#include "ui/TableView.h"
#include "ui/TextField.h"
#include "ui/View.h"
#include "ui/ViewSearch.h"

namespace host::table_rows {

void collectRowTexts(const ui::View& view, ShownTexts& texts)
{
    if (view.isHidden())
        return;
    // Unlike the dialog texts, editable fields count here; an empty field falls through to the
    // title lookup.
    if (auto* field = dynamic_cast<const ui::TextField*>(&view); field && !field->stringValue().empty())
        texts.emplace_back(field->stringValue(), field);
    else if (auto title = ui::ViewSearch::titleOf(view); title && !title->empty())
        texts.emplace_back(*title, &view);
    for (const auto& subview : view.subviews())
        collectRowTexts(*subview, texts);
}

const ui::View* viewShowing(const ShownTexts& texts, const std::string& text)
{
    for (const auto& [shownText, view] : texts)
        if (shownText.find(text) != std::string::npos)
            return view;
    return nullptr;
}

std::string joinedTexts(const ShownTexts& texts)
{
    std::string line;
    for (const auto& [text, view] : texts)
        line += (line.empty() ? "" : " ") + text;
    return line;
}

namespace {

ShownTexts rowTexts(ui::TableView& table, long row)
{
    ShownTexts texts;
    if (auto rowView = table.rowViewAtRow(row, true))
        collectRowTexts(*rowView, texts);
    return texts;
}

} // namespace

std::vector<ui::TableViewRef> shownTables(const ui::WindowRef& window)
{
    return shownViewsOf<ui::TableView>(window);
}

std::string rowText(ui::TableView& table, long row)
{
    return joinedTexts(rowTexts(table, row));
}

ui::TableViewRef tableWithRow(const ui::WindowRef& window, const std::string& text, long& row, ui::ViewRef& shown,
                              std::string& seen)
{
    const auto tables = shownTables(window);
    std::vector<std::string> lines;
    for (const auto& table : tables) {
        for (long index = 0; index < table->numberOfRows(); ++index) {
            // A row that yields no view is skipped and does not appear in the report.
            if (!table->rowViewAtRow(index, true))
                continue;
            const ShownTexts texts = rowTexts(*table, index);
            if (const ui::View* view = viewShowing(texts, text)) {
                row = index;
                // Turns the borrowed pointer into a shared one, so the caller keeps the view alive
                // after the texts are gone.
                shown = std::dynamic_pointer_cast<ui::View>(const_cast<ui::View*>(view)->shared_from_this());
                return table;
            }
            lines.push_back(joinedTexts(texts));
        }
    }
    // Set only on failure, just as row and shown are set only on success. Tables without rows
    // leave it empty, which differs from having no table.
    seen = tables.empty() ? std::string("no table or list") : quotedRows(lines);
    return nullptr;
}

std::string quotedRows(const std::vector<std::string>& rows)
{
    std::string text;
    for (const auto& row : rows)
        text += (text.empty() ? "'" : ", '") + row + "'";
    return text;
}

} // namespace host::table_rows
