/*
 * Makes a table whose selected rows are filled with a colour of its own. create registers a maker
 * for row views, and each row asks the table for the colour when it draws, so a new colour also
 * reaches rows that already exist.
 */
#include "VCommonUI/VMChatTableView.h"

#include "ui/GraphicsContext.h"
#include "ui/TableRowView.h"

namespace {

// A row that fills its selection with its table's selected colour.
class ChatTableRowView final : public ui::TableRowView {
public:
    explicit ChatTableRowView(std::weak_ptr<VMChatTableView> table)
        : ui::TableRowView({})
        , m_table(std::move(table))
    {
    }
    void drawSelectionInRect(const ui::Rect& dirtyRect) override
    {
        // Locking keeps the table alive for this draw; if it is gone, or has no colour, the base
        // class draws the selection.
        auto table = m_table.lock();
        auto* context = ui::GraphicsContext::current();
        if (!table || !table->selectedColor() || !context
            || selectionHighlightStyle() == ui::TableViewSelectionHighlightStyle::None) {
            ui::TableRowView::drawSelectionInRect(dirtyRect);
            return;
        }
        context->setFillColor(table->selectedColor());
        context->fillRect(bounds());
    }

private:
    std::weak_ptr<VMChatTableView> m_table;
};

} // namespace

std::shared_ptr<VMChatTableView> VMChatTableView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMChatTableView> table(new VMChatTableView(frame));
    std::weak_ptr<VMChatTableView> weak = table;
    // The table holds this maker, so capturing a shared pointer would make the table own itself
    // and it would not be freed.
    table->registerViewMaker(ui::kTableViewRowViewKey, [weak] { return std::make_shared<ChatTableRowView>(weak); });
    return table;
}

VMChatTableView::VMChatTableView(const ui::Rect& frame)
    : ui::TableView(frame)
{
}

void VMChatTableView::setSelectedColor(ui::ColorRef color)
{
    m_selectedColor = std::move(color);
    setNeedsDisplay(true);
}
