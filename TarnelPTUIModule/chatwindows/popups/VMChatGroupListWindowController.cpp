// The mention popup's entries, rows, height and parent window.
#include "chatwindows/VMChatGroupListWindowController.h"

#include "VCommonUI/VMChatTableView.h"
#include "chatwindows/popups/VMChatGroupListViews.h"
#include "ui/Font.h"
#include "ui/ScrollView.h"
#include "ui/TableColumn.h"
#include "ui/TextField.h"

namespace {

constexpr const char* kGroupListImageColumn = "image";
constexpr const char* kGroupListNameColumn = "name";
constexpr double kGroupListFontSize = 13;

} // namespace

std::shared_ptr<VMChatGroupListWindowController> VMChatGroupListWindowController::create()
{
    return std::shared_ptr<VMChatGroupListWindowController>(new VMChatGroupListWindowController());
}

// Runs the same release as an explicit cleanUp, so the table is disconnected before this
// controller's members go. After an explicit call the steps run a second time and have to bear it.
VMChatGroupListWindowController::~VMChatGroupListWindowController() { cleanUp(); }

// Borderless, see-through around its rounded list, one level above the
// chat windows; kept for the next showing when it closes.
void VMChatGroupListWindowController::loadWindow()
{
    // The starting height is the bottom margin alone, which means no rows yet; adjustWindow sets
    // the real height once entries arrive.
    const ui::Rect content(0, 0, kWidth, kBottomMargin);
    Layout layout;
    layout.width = kWidth;
    layout.rowHeight = kRowHeight;
    layout.rowSpacing = kRowSpacing;
    layout.listY = 0;
    layout.selectedColor = ui::Color::colorWithCalibratedRed(100 / 255.0, 160 / 255.0, 225 / 255.0, 1);
    layout.columns = { kGroupListImageColumn, kGroupListNameColumn };
    buildList(VMChatGroupListWindow::create(content), VMChatGroupListWindowContentView::create(content), layout);
}

void VMChatGroupListWindowController::windowDidLoad() { connectTable(); }

// The argument has to be another array than the popup's own data(), because that one is emptied
// before the copy is made.
void VMChatGroupListWindowController::setData(const base::Array& entries)
{
    // Asking for the window loads it on first use, and loading is what builds the table used
    // below.
    window();
    m_dataArray.clear();
    if (m_tableView)
        m_tableView->reloadData();
    m_dataArray = entries;
    if (m_tableView)
        m_tableView->reloadData();
    // The height is settled before the selection, so that selectRow scrolls within the list's
    // final size.
    adjustWindow();
    // The index becomes 0 for an empty list too; it then lies outside the list, and
    // getSelectedUserInfo gives nil.
    m_selectedIndex = 0;
    if (!m_dataArray.empty())
        selectRow(0);
}

// Up to six rows high plus the bottom margin; the origin and width stay.
void VMChatGroupListWindowController::adjustWindow()
{
    auto popup = window();
    if (!popup)
        return;
    // Eight entries give the same height as six; the remaining two are reached by scrolling.
    const double content = contentHeightFor(m_dataArray.size());
    ui::Rect frame = popup->frame();
    frame.size.height = content + kBottomMargin;
    if (auto scroll = m_tableView ? m_tableView->enclosingScrollView() : nullptr)
        scroll->setFrame(ui::Rect(0, 0, frame.size.width, content));
    popup->setFrame(frame, true);
}

// A null parent matches whichever window the popup hangs on; a parent other than its own leaves it
// where it is, and so does a popup without one. Loading is checked first, so removing a popup that
// was never shown does not create its window.
void VMChatGroupListWindowController::removeFromPrarentWindow(const ui::WindowRef& parent)
{
    auto popup = isWindowLoaded() ? window() : nullptr;
    auto current = popup ? popup->parentWindow() : nullptr;
    if (!current || (parent && parent != current))
        return;
    current->removeChildWindow(popup.get());
    popup->close();
}

void VMChatGroupListWindowController::tellDelegate(const base::Dictionary& entry)
{
    if (auto target = delegate())
        target->selectUserInGroupList(entry);
}

ui::ViewRef VMChatGroupListWindowController::viewForTableColumn(ui::TableView&, ui::TableColumn* column, long row)
{
    const base::Dictionary* entry = entryAt(row);
    if (!entry || !column)
        return nullptr;
    const ui::Rect frame(0, 0, column->width(), kRowHeight);
    if (column->identifier() == kGroupListImageColumn) {
        const base::Value* image = entry->find("image");
        // An entry without an image still gets its cell, holding a null picture.
        return VMChatGroupImageCell::create(frame, image ? image->objectAs<ui::Image>() : nullptr);
    }
    // Font and colour are chosen while the view is made, from the index at that moment. Selection
    // wins over the red of the everyone entry: when selected, that row is bold and white like the
    // others.
    const bool selected = row == m_selectedIndex;
    const bool everyone = textOf(*entry, "jid") == kEveryoneJid;
    auto text = chatwindows::makePopupText(
        textOf(*entry, "name"),
        selected ? ui::Font::boldSystemFontOfSize(kGroupListFontSize) : ui::Font::systemFontOfSize(kGroupListFontSize),
        selected ? ui::Color::whiteColor() : everyone ? ui::Color::redColor() : ui::Color::blackColor());
    text->setFrame(frame);
    return text;
}

void VMChatGroupListWindowController::cleanUp()
{
    m_delegate.reset();
    disconnectTable();
}
