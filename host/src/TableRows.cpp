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
    if (auto* field = dynamic_cast<const ui::TextField*>(&view); field && !field->stringValue().empty())
        texts.emplace_back(field->stringValue(), field);
    else if (auto title = ui::ViewSearch::titleOf(view); title && !title->empty())
        texts.emplace_back(*title, &view);
    for (const auto& subview : view.subviews())
        collectRowTexts(*subview, texts);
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
    std::vector<ui::TableViewRef> tables;
    ui::ViewSearch::find(window, [&](const ui::View& candidate) {
        if (dynamic_cast<const ui::TableView*>(&candidate) && !candidate.isHiddenOrHasHiddenAncestor())
            tables.push_back(std::dynamic_pointer_cast<ui::TableView>(const_cast<ui::View&>(candidate).shared_from_this()));
        return false;
    });
    return tables;
}

std::string rowText(ui::TableView& table, long row)
{
    std::string line;
    for (const auto& [text, view] : rowTexts(table, row))
        line += (line.empty() ? "" : " ") + text;
    return line;
}

ui::TableViewRef tableWithRow(const ui::WindowRef& window, const std::string& text, long& row, ui::ViewRef& shown,
                              std::string& seen)
{
    const auto tables = shownTables(window);
    std::vector<std::string> lines;
    for (const auto& table : tables) {
        for (long index = 0; index < table->numberOfRows(); ++index) {
            if (!table->rowViewAtRow(index, true))
                continue;
            std::string line;
            for (const auto& [shownText, view] : rowTexts(*table, index)) {
                if (shownText.find(text) != std::string::npos) {
                    row = index;
                    shown = std::dynamic_pointer_cast<ui::View>(const_cast<ui::View*>(view)->shared_from_this());
                    return table;
                }
                line += (line.empty() ? "" : " ") + shownText;
            }
            lines.push_back(line);
        }
    }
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
