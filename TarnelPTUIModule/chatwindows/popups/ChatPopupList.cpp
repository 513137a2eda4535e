// The list popups' shared entries, selection, table and window.
#include "chatwindows/popups/ChatPopupList.h"

#include <algorithm>

#include "VCommonUI/VMChatTableView.h"
#include "ui/BezierPath.h"
#include "ui/GraphicsContext.h"
#include "ui/Image.h"
#include "ui/IndexSet.h"
#include "ui/ScrollView.h"
#include "ui/TableColumn.h"
#include "ui/TextField.h"
#include "ui/WindowConstants.h"

namespace chatwindows {

namespace {

constexpr size_t kPopupMostRowsShown = 6;
constexpr size_t kPopupRowsBeforeScrolling = 5;

} // namespace

// A missing key and a value that is not a string both read as empty text, so callers cannot tell
// them apart.
std::string ChatPopupList::textOf(const base::Dictionary& entry, const char* key)
{
    const base::Value* value = entry.find(key);
    return value && value->string() ? *value->string() : std::string();
}

// Null for a row outside the list, including the -1 that stands for no row. The pointer leads into
// m_dataArray, so it must not be kept across a change of the entries.
const base::Dictionary* ChatPopupList::entryAt(long row) const
{
    if (row < 0 || static_cast<size_t>(row) >= m_dataArray.size())
        return nullptr;
    return m_dataArray[static_cast<size_t>(row)].dictionary();
}

// Hands out a copy, which stays valid when the entries are replaced.
std::optional<base::Dictionary> ChatPopupList::getSelectedUserInfo()
{
    const base::Dictionary* entry = entryAt(static_cast<long>(m_selectedIndex));
    return entry ? std::optional<base::Dictionary>(*entry) : std::nullopt;
}

// No value means no selection; an entry without a name gives an empty string instead.
std::optional<std::string> ChatPopupList::getSelectedUseName()
{
    auto entry = getSelectedUserInfo();
    return entry ? std::optional<std::string>(textOf(*entry, "name")) : std::nullopt;
}

// Stops at the last row. With nothing selected, -1 + 1 picks row 0.
void ChatPopupList::selectNextUser()
{
    const auto count = static_cast<int64_t>(m_dataArray.size());
    if (count == 0 || m_selectedIndex >= count - 1)
        return;
    selectRow(m_selectedIndex + 1);
}

void ChatPopupList::selectPreviousUser()
{
    const auto count = static_cast<int64_t>(m_dataArray.size());
    if (count == 0 || m_selectedIndex == 0)
        return;
    // From no selection it goes to the last row, 4 in a list of 5, while row 0 stays where it is.
    selectRow(m_selectedIndex < 0 ? count - 1 : m_selectedIndex - 1);
}

// The rows are drawn again so that the text of the row left and of the row
// taken follow the selection.
void ChatPopupList::selectRow(int64_t row)
{
    // Kept even when the table is missing or does not have the row yet, so the selection getters
    // work without the table.
    m_selectedIndex = row;
    if (!m_tableView || row < 0 || row >= m_tableView->numberOfRows())
        return;
    m_tableView->reloadData();
    m_tableView->selectRowIndexes(ui::IndexSet { static_cast<long>(row) }, false);
    m_tableView->scrollRowToVisible(static_cast<long>(row));
}

// A click below the rows reports row -1, for which there is no entry, so the delegate hears
// nothing.
void ChatPopupList::cellCliecked(long row)
{
    if (const base::Dictionary* entry = entryAt(row))
        tellDelegate(*entry);
}

base::Value ChatPopupList::objectValueForTableColumn(ui::TableView&, ui::TableColumn* column, long row)
{
    const base::Dictionary* entry = entryAt(row);
    if (!entry || !column)
        return {};
    // Columns other than the image column get the name, whatever their identifier.
    const base::Value* value = entry->find(column->identifier() == m_layout.imageColumn ? "image" : "name");
    return value ? *value : base::Value();
}

// Up to five entries get their exact height; from six on it stays at six rows and the rest
// scrolls. With rows of 30 and spacing of 2, four entries give 128, and six or fifty give 192.
double ChatPopupList::contentHeightFor(size_t count) const
{
    const size_t rows = count <= kPopupRowsBeforeScrolling ? count : kPopupMostRowsShown;
    return static_cast<double>(rows) * (m_layout.rowHeight + m_layout.rowSpacing);
}

// Builds the table one row high and leaves it without a data source; connectTable has to follow
// before entries can appear. The layout is stored because the cell values and contentHeightFor
// read it later.
void ChatPopupList::buildList(const ui::WindowRef& popup, const ui::ViewRef& content, const Layout& layout)
{
    m_layout = layout;
    popup->setContentView(content);
    const ui::Rect listFrame(0, layout.listY, layout.width, layout.rowHeight);
    auto scroll = ui::ScrollView::create(listFrame);
    scroll->setHasVerticalScroller(true);
    scroll->setScrollerStyle(ui::ScrollerStyle::Overlay);
    scroll->setDrawsBackground(false);
    m_tableView = VMChatTableView::create(ui::Rect(0, 0, layout.width, layout.rowHeight));
    m_tableView->setHeaderView(nullptr);
    m_tableView->setRowHeight(layout.rowHeight);
    m_tableView->setIntercellSpacing(ui::Size(0, layout.rowSpacing));
    m_tableView->setBackgroundColor(ui::Color::clearColor());
    m_tableView->setSelectedColor(layout.selectedColor);
    for (const auto& identifier : layout.columns)
        m_tableView->addTableColumn(ui::TableColumn::create(identifier));
    // The image column is made as wide as a row is high. This comes before the last column is
    // fitted, so that column takes the width left over.
    if (auto image = m_tableView->tableColumnWithIdentifier(layout.imageColumn))
        image->setWidth(layout.rowHeight);
    m_tableView->sizeLastColumnToFit();
    // The list holds the table, which holds this action, so a strong reference would keep both
    // alive.
    std::weak_ptr<ChatPopupList> weak = weakSelf<ChatPopupList>();
    m_tableView->setAction([weak](ui::Control& table) {
        if (auto list = weak.lock())
            list->cellCliecked(static_cast<ui::TableView&>(table).clickedRow());
    }, "cellCliecked:");
    scroll->setDocumentView(m_tableView);
    content->addSubview(scroll);
    setWindow(popup);
}

void ChatPopupList::connectTable()
{
    if (!m_tableView)
        return;
    auto me = self<ChatPopupList>();
    m_tableView->setDataSource(me);
    m_tableView->setDelegate(me);
}

// Cuts the table off before the entries are cleared, so it cannot ask for rows that are gone. The
// selected index is left as it was, but entryAt finds nothing for it in the empty list.
void ChatPopupList::disconnectTable()
{
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
        m_tableView->setAction(nullptr);
    }
    m_dataArray.clear();
}

ChatPopupWindow::ChatPopupWindow(const ui::Rect& contentRect)
    : ui::Window(contentRect, ui::WindowStyle::Borderless)
{
}

void ChatPopupWindow::setUpPopup()
{
    setOpaque(false);
    setBackgroundColor(ui::Color::clearColor());
    setLevel(ui::WindowLevel::Normal + 1);
    // The window is held by shared pointers, so closing it must not release it as well.
    setReleasedWhenClosed(false);
}

// Paints the full bounds in place of the dirty part. The corners outside the rounded shape show
// what lies behind because setUpPopup makes the window transparent.
void ChatPopupContentView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(ui::Color::clearColor());
    context->fillRect(bounds());
    context->setFillColor(ui::Color::whiteColor());
    context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(bounds(), m_cornerRadius, m_cornerRadius));
}

// Half the width is the corner radius, so a 32 by 32 square is clipped to a circle of radius 16;
// unequal sides would not give a circle. Saving and restoring the context keeps the clip from
// affecting later drawing.
void drawImageInCircle(const ui::ImageRef& image, const ui::Rect& square)
{
    auto* context = ui::GraphicsContext::current();
    if (!context || !image || square.size.width <= 0)
        return;
    const double radius = square.size.width / 2;
    context->save();
    context->clipToPath(*ui::BezierPath::bezierPathWithRoundedRect(square, radius, radius));
    context->drawImage(image, square, {}, 1.0, ui::CompositingOperation::SourceOver, true);
    context->restore();
}

// Makes a plain label: it takes no input, has no border or background, and cuts text that is too
// long at its end.
std::shared_ptr<ui::TextField> makePopupText(const std::string& text, const ui::FontRef& font, const ui::ColorRef& colour)
{
    auto field = ui::TextField::create();
    field->setEditable(false);
    field->setSelectable(false);
    field->setBordered(false);
    field->setDrawsBackground(false);
    field->setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
    field->setFont(font);
    field->setTextColor(colour);
    field->setStringValue(text);
    return field;
}

} // namespace chatwindows
