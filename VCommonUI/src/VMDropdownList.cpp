/*
 * Shows a list of items in a borderless child window just below an anchor view and runs an item's
 * action when its row is clicked. popUpBelowView works out the frame, and buildWindow fills the
 * window with a scrolling one-column table that has this object as data source and delegate.
 * Window and table are made anew for each showing and let go in close.
 */
#include "VCommonUI/VMDropdownList.h"

#include <algorithm>

#include "ui/TableColumn.h"
#include "ui/TextField.h"
#include "ui/WindowConstants.h"

namespace {

// An item's text: it takes no clicks, so that a click selects the row under it.
class DropdownItemLabel final : public ui::TextField {
public:
    static std::shared_ptr<DropdownItemLabel> make(const std::string& title)
    {
        std::shared_ptr<DropdownItemLabel> label(new DropdownItemLabel());
        label->setEditable(false);
        label->setSelectable(false);
        label->setBezeled(false);
        label->setBordered(false);
        label->setDrawsBackground(false);
        label->setStringValue(title);
        return label;
    }
    ui::ViewRef hitTest(ui::Point) override { return nullptr; }

private:
    DropdownItemLabel()
        : ui::TextField(ui::Rect())
    {
    }
};

} // namespace

// At least one row is visible, whatever the caller passes; zero or less would give a window
// without height.
std::shared_ptr<VMDropdownList> VMDropdownList::create(Style style, long maxVisibleItems)
{
    return std::shared_ptr<VMDropdownList>(new VMDropdownList(style, std::max(1L, maxVisibleItems)));
}

// close takes no shared pointer to this object, so it can run during destruction.
VMDropdownList::~VMDropdownList() { close(); }

double VMDropdownList::listWidth() const
{
    double widest = 0;
    for (const auto& item : m_items) {
        auto label = ui::TextField::labelWithString(item.title);
        // The inset counts twice, once for each side of the text.
        widest = std::max(widest, label->fittingSize().width + 2 * kTextInset);
    }
    return std::max(widest, m_minimumWidth);
}

// False when there are no items or the anchor is in no window; a list already open then stays
// open. Otherwise the open one is closed first, so there is one window at a time.
bool VMDropdownList::popUpBelowView(const ui::ViewRef& anchor, int level)
{
    const ui::WindowRef parent = anchor ? anchor->window() : nullptr;
    if (m_items.empty() || !parent)
        return false;
    close();
    const ui::Rect anchorOnScreen = anchor->convertRectToScreen(anchor->bounds());
    // With 8 items and a limit of 5 the window is five rows high and the rest is reached by
    // scrolling.
    const long shown = std::min(static_cast<long>(m_items.size()), m_maxVisibleItems);
    const double height = static_cast<double>(shown) * kRowHeight;
    // Screen heights grow upwards, so taking the height off the anchor's lower edge makes the
    // list's top touch it.
    buildWindow(ui::Rect(anchorOnScreen.origin.x, anchorOnScreen.origin.y - height, listWidth(), height), level);
    parent->addChildWindow(m_window, ui::WindowOrderingMode::Above);
    m_window->orderFront();
    return true;
}

void VMDropdownList::buildWindow(const ui::Rect& frame, int level)
{
    m_window = ui::Window::create(frame, ui::WindowStyle::Borderless);
    m_window->setLevel(level);
    m_window->setHasShadow(true);
    m_window->setBackgroundColor(m_style == Style::Light ? ui::Color::whiteColor() : ui::Color::blackColor());
    const ui::Rect bounds(0, 0, frame.size.width, frame.size.height);
    auto scroll = ui::ScrollView::create(bounds);
    m_tableView = ui::TableView::create(bounds);
    auto column = ui::TableColumn::create("item");
    column->setWidth(frame.size.width);
    m_tableView->addTableColumn(column);
    m_tableView->setHeaderView(nullptr);
    m_tableView->setRowHeight(kRowHeight);
    m_tableView->setIntercellSpacing(ui::Size(0, 0));
    // A strong reference in the action would form a cycle, as the list owns the table.
    std::weak_ptr<VMDropdownList> weak = self<VMDropdownList>();
    m_tableView->setAction([weak](ui::Control& sender) {
        if (auto list = weak.lock())
            list->itemClicked(static_cast<ui::TableView&>(sender).clickedRow());
    });
    m_tableView->setDataSource(self<VMDropdownList>());
    m_tableView->setDelegate(self<VMDropdownList>());
    scroll->setDocumentView(m_tableView);
    m_window->contentView()->addSubview(scroll);
}

ui::ViewRef VMDropdownList::viewForTableColumn(ui::TableView&, ui::TableColumn*, long row)
{
    // The items may have changed since the table last counted its rows.
    if (row < 0 || row >= static_cast<long>(m_items.size()))
        return nullptr;
    const Item& item = m_items[static_cast<size_t>(row)];
    auto label = DropdownItemLabel::make(item.title);
    if (item.textColor)
        label->setTextColor(item.textColor);
    return label;
}

// A click does not close the list; that is left to the action or the owner. A click outside the
// rows does nothing.
void VMDropdownList::itemClicked(long row)
{
    if (row < 0 || row >= static_cast<long>(m_items.size()))
        return;
    // The action may drop the last reference to the list or replace its items, so both the list
    // and a copy of the action are held while it runs.
    auto keepAlive = self<VMDropdownList>();
    if (auto action = m_items[static_cast<size_t>(row)].action)
        action(row);
}

void VMDropdownList::close()
{
    if (!m_window)
        return;
    // Cleared first, so a nested call to close returns at once.
    auto window = std::exchange(m_window, nullptr);
    if (auto parent = window->parentWindow())
        parent->removeChildWindow(window.get());
    window->orderOut();
    if (m_tableView) {
        // The table may live a little longer than this call, so its ways back to the list are cut.
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
        m_tableView->setAction(nullptr);
    }
    m_tableView = nullptr;
}
