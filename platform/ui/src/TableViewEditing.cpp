// Editing a cell of a table view through the text field of its cell view.
// The field runs the edit itself (its delegate, action and notifications
// work as anywhere else); the table only starts it, watches it end, and
// aborts it on Escape.
#include "base/Log.h"
#include "base/NotificationCenter.h"
#include "ui/TableCellView.h"
#include "ui/TableView.h"
#include "ui/TextField.h"
#include "ui/Window.h"

namespace ui {

bool TableView::checkCell(const char* operation, long column, long row) const
{
    if (column >= 0 && column < numberOfColumns() && row >= 0 && row < m_numberOfRows)
        return true;
    base::Log::error("ui", std::string("TableView::") + operation + ": no cell at column " + std::to_string(column)
                               + ", row " + std::to_string(row));
    return false;
}

std::shared_ptr<TextField> TableView::editableFieldOf(const ViewRef& cell) const
{
    std::shared_ptr<TextField> field;
    if (auto cellView = std::dynamic_pointer_cast<TableCellView>(cell))
        field = cellView->textField();
    else
        field = std::dynamic_pointer_cast<TextField>(cell);
    return field && field->isEditable() && field->isEnabled() ? field : nullptr;
}

void TableView::editColumn(long column, long row, const Event*, bool)
{
    if (!checkCell("editColumn", column, row))
        return;
    TableColumn* tableColumn = m_columns[static_cast<size_t>(column)].get();
    auto d = delegate();
    if (!tableColumn->isEditable() || (d && !d->shouldEditTableColumn(*this, tableColumn, row)))
        return;
    auto win = window();
    if (!win) {
        base::Log::error("ui", "TableView::editColumn: the table is not in a window");
        return;
    }
    abortEditing();
    scrollRowToVisible(row);
    auto field = editableFieldOf(viewAtColumn(column, row, true));
    if (!field)
        return;
    m_editing = Editing { row, column, field, field->objectValue() };
    observeEditedField(true);
    if (!win->makeFirstResponder(field) || win->firstResponder() != field)
        finishEditing(false);
}

bool TableView::abortEditing()
{
    auto field = m_editing.field.lock();
    if (m_editing.row < 0)
        return false;
    base::Value oldValue = m_editing.oldValue;
    finishEditing(false);
    if (field) {
        field->abortEditing();
        field->setObjectValue(std::move(oldValue));
    }
    if (auto win = window(); win && field && win->firstResponder() == field)
        win->makeFirstResponder(self<TableView>());
    return true;
}

void TableView::finishEditing(bool giveKeyboardToTable)
{
    observeEditedField(false);
    m_editing = Editing {};
    if (auto win = window(); win && giveKeyboardToTable)
        win->makeFirstResponder(self<TableView>());
}

void TableView::observeEditedField(bool observe)
{
    auto* center = base::NotificationCenter::defaultCenter();
    if (!center)
        return;
    // Keyed by the editing record, apart from the table's clip-view observers.
    center->removeObserver(&m_editing);
    auto field = m_editing.field.lock();
    if (!observe || !field)
        return;
    std::weak_ptr<View> weak = std::static_pointer_cast<View>(shared_from_this());
    center->addObserver(&m_editing, ControlNotification::TextDidEndEditing, field.get(),
                        [weak](const base::Notification& note) {
                            auto me = std::static_pointer_cast<TableView>(weak.lock());
                            if (!me)
                                return;
                            const auto& info = note.userInfo();
                            auto movement = static_cast<TextMovement>(
                                info ? (*info)[ControlNotification::TextMovementKey].intValue() : 0);
                            // Return gives the keyboard back to the table; leaving the field keeps it where it went.
                            me->finishEditing(movement == TextMovement::Return);
                        });
}

void TableView::cancelOperation()
{
    if (!abortEditing())
        Control::cancelOperation();
}

} // namespace ui
