// The destination picker's views, its drop-down and the user's actions in
// it; the list it offers is built in ShareDestinations.cpp.
#include "emoji/VMShareTokenFieldController.h"

#include <algorithm>

#include "VCommonUI/VPBundleHelper.h"
#include "core/VPPTUtilHelper.h"
#include "emoji/share/ShareTokenFieldViews.h"
#include "emoji/share/VMChatBuddyCell.h"
#include "emoji/share/VMHighligtTableView.h"
#include "messaging/VPFriend.h"
#include "ui/Color.h"
#include "ui/ImageView.h"
#include "ui/IndexSet.h"
#include "ui/Layer.h"
#include "ui/ScrollView.h"
#include "ui/TableColumn.h"
#include "ui/TextField.h"
#include "ui/TokenField.h"
#include "ui/Window.h"

namespace {

constexpr double kFieldInset = 4;
constexpr double kCoverIconX = 11;
constexpr double kCoverIconSize = 16;
// The icon's 11 plus its 16 plus a gap of 6; without an icon the title moves back to 11, where the
// icon would have begun.
constexpr double kCoverTitleWithIcon = 33;
constexpr double kCoverTitleWithoutIcon = 11;
constexpr double kCoverTitleY = 12;
constexpr double kCoverTitleHeight = 17;
constexpr double kToggleSize = 12;
constexpr double kCompletionCornerRadius = 3;
constexpr const char* kColumn = "buddy";

// A token is either a contact object or text still being typed. Null from here is how the rest of
// the class recognizes the text.
VMShareTokenFieldController::FriendRef friendOf(const base::Value& value) { return value.objectAs<VPFriend>(); }

// The cover's picture of a presence; null for none.
const char* coverIconName(const VPFriend& entry)
{
    switch (entry.presence()) {
    case 3:
        return entry.isDesktopOnline() ? "list_online" : "MobileInList";
    case 4:
        return "list_busy";
    case 0:
        return "list_offline";
    case 1:
        return "presence_away";
    default:
        return nullptr;
    }
}

ui::ImageRef moduleImage(const char* name)
{
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    return name && util ? util->resBundleImageForResource(name, "png") : nullptr;
}

} // namespace

std::shared_ptr<VMShareTokenFieldController> VMShareTokenFieldController::create()
{
    std::shared_ptr<VMShareTokenFieldController> controller(new VMShareTokenFieldController());
    // Asking for the view at once makes loadView run while a shared_ptr already owns the
    // controller, which its self calls need. The other methods use the views built there without
    // null checks.
    controller->view();
    return controller;
}

VMShareTokenFieldController::~VMShareTokenFieldController()
{
    if (m_windowCompletion)
        m_windowCompletion->close();
    m_destinations.clear();
    // The field and the cover hold plain pointers to this controller and may outlive it in a view
    // hierarchy, so the pointers are cleared here.
    if (m_tokenView) {
        m_tokenView->setDelegate(nullptr);
        m_tokenView->setPicker(nullptr);
    }
    if (m_viewCover)
        m_viewCover->setDelegate(nullptr);
    m_referenceFile.reset();
}

ui::TokenFieldRef VMShareTokenFieldController::tokenView() const { return m_tokenView; }

ui::ViewRef VMShareTokenFieldController::viewCover() const { return m_viewCover; }

// ---- The view, as its interface file lays it out ----

void VMShareTokenFieldController::loadView()
{
    auto root = VMShareTokenFieldBackgroundView::create(ui::Rect(0, 0, kViewWidth, kViewHeight));
    setView(root);
    m_tokenView = VMShareTokenField::create(ui::Rect(kFieldInset, kFieldInset, kViewWidth - 2 * kFieldInset, kViewHeight - 2 * kFieldInset));
    m_tokenView->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    m_tokenView->setDelegate(std::static_pointer_cast<ui::TokenFieldDelegate>(self<VMShareTokenFieldController>()));
    m_tokenView->setPicker(this);
    root->addSubview(m_tokenView);
    // The cover is added after the field and so lies above it. Both lists of parts must exist
    // before awakeFromNib, which uses them unchecked.
    makeCover(root);
    makeCompletion();
    awakeFromNib();
}

void VMShareTokenFieldController::makeCover(const ui::ViewRef& root)
{
    m_viewCover = VMShareTokenFieldCoverView::create(root->bounds());
    m_viewCover->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    m_viewCover->setDelegate(this);
    m_viewCover->setHidden(true);
    m_viewCoverIcon = ui::ImageView::create(ui::Rect(kCoverIconX, (kViewHeight - kCoverIconSize) / 2, kCoverIconSize, kCoverIconSize));
    m_viewCoverTitle = ui::TextField::labelWithString("");
    m_viewCoverTitle->setFrame(ui::Rect(kCoverTitleWithIcon, kCoverTitleY, kViewWidth - kCoverTitleWithIcon - 2 * kToggleSize, kCoverTitleHeight));
    m_viewCoverTitle->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    // The toggle begins 24 from the right edge and is 12 wide, leaving a margin of 12. The title's
    // width stops at the same 24, and the flexible left margin keeps the toggle at the right when
    // the picker widens.
    m_viewCoverImage = ui::ImageView::create(ui::Rect(kViewWidth - 2 * kToggleSize, (kViewHeight - kToggleSize) / 2, kToggleSize, kToggleSize));
    m_viewCoverImage->setAutoresizingMask(ui::Autoresizing::MinXMargin);
    for (const ui::ViewRef& part : { ui::ViewRef(m_viewCoverIcon), ui::ViewRef(m_viewCoverTitle), ui::ViewRef(m_viewCoverImage) })
        m_viewCover->addSubview(part);
    root->addSubview(m_viewCover);
}

void VMShareTokenFieldController::makeCompletion()
{
    m_viewCompletion = ui::View::create(ui::Rect(0, 0, kViewWidth, kRowHeight));
    auto scroll = ui::ScrollView::create(m_viewCompletion->bounds());
    scroll->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    scroll->setHasVerticalScroller(true);
    scroll->setAutohidesScrollers(true);
    m_tableCompletion = VMHighligtTableView::create(m_viewCompletion->bounds());
    auto column = ui::TableColumn::create(kColumn);
    column->setWidth(kViewWidth);
    m_tableCompletion->addTableColumn(column);
    m_tableCompletion->setHeaderView(nullptr);
    m_tableCompletion->setRowHeight(kRowHeight);
    auto me = self<VMShareTokenFieldController>();
    m_tableCompletion->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(me));
    m_tableCompletion->setDelegate(std::static_pointer_cast<ui::TableViewDelegate>(me));
    // The controller owns the table, so a strong reference in the table's action would form a
    // cycle and neither would be freed.
    std::weak_ptr<VMShareTokenFieldController> weak = me;
    m_tableCompletion->setDoubleAction([weak](ui::Control&) {
        if (auto picker = weak.lock())
            picker->performDoubleClick();
    }, "performDoubleClick:");
    scroll->setDocumentView(m_tableCompletion);
    m_viewCompletion->addSubview(scroll);
}

void VMShareTokenFieldController::awakeFromNib()
{
    // The layer has to be requested before the next lines can use it.
    m_viewCompletion->setWantsLayer(true);
    m_viewCompletion->layer()->cornerRadius = kCompletionCornerRadius;
    m_viewCompletion->layer()->backgroundColor = ui::Color::whiteColor();
    m_tokenView->setPlaceholderString(VPBundleHelper::localizedString("Type the name here"));
}

// Returns the picker to its empty state without telling the delegate, unlike a click on the cover,
// which clears the same things and reports it.
void VMShareTokenFieldController::initial()
{
    m_viewCover->setHidden(true);
    m_tokenView->setHidden(false);
    m_tokenView->setObjectValue(base::Value(std::string()));
    closeCompletionWindow();
    m_destinations.clear();
    m_hasDestinations = false;
}

// Rebuilds the choice from the field's tokens on each call, so the field is the only record of it.
// Typed text is skipped, and a value that is not an array, such as the empty string set by
// initial, gives an empty list.
VMShareTokenFieldController::Friends VMShareTokenFieldController::selections() const
{
    Friends chosen;
    const base::Value value = m_tokenView->objectValue();
    if (const base::Array* tokens = value.array()) {
        for (const base::Value& token : *tokens)
            if (auto entry = friendOf(token))
                chosen.push_back(entry);
    }
    return chosen;
}

// ---- The drop-down ----

void VMShareTokenFieldController::refreshCompletionWindow()
{
    // Closing first is required: a window that closed itself after an outside click is still held
    // in m_windowCompletion, and showCompletionWindow places a window only when that member is
    // empty. With no rows the list simply stays closed.
    closeCompletionWindow();
    m_tableCompletion->reloadData();
    const long rows = m_tableCompletion->numberOfRows();
    if (rows == 0)
        return;
    // The bottom of the last row is the height of the whole content. Up to the maximum the window
    // fits it exactly, and beyond that the list scrolls.
    const ui::Rect last = m_tableCompletion->rectOfRow(rows - 1);
    const double height = std::min(last.origin.y + last.size.height, kMaxCompletionHeight);
    m_viewCompletion->setFrameSize({ m_viewCompletion->frame().size.width, height });
    showCompletionWindow();
}

void VMShareTokenFieldController::showCompletionWindow()
{
    if (!m_windowCompletion) {
        m_windowCompletion = VMFloatWindow::create();
        m_windowCompletion->setFloatDelegate(this);
        const double width = view()->frame().size.width;
        m_viewCompletion->setFrameSize({ width, m_viewCompletion->frame().size.height });
        if (!m_tableCompletion->tableColumns().empty())
            m_tableCompletion->tableColumns().front()->setMinWidth(width);
        m_windowCompletion->showView(m_viewCompletion, view());
    }
    // Headers cannot be chosen, so the first real contact is preselected and Return works at once:
    // for header, header, contact that is row 2. With headers alone nothing is selected.
    for (long row = 0; row < static_cast<long>(m_destinations.size()); ++row) {
        if (!friendIsDummy(m_destinations[static_cast<size_t>(row)])) {
            m_tableCompletion->selectRowIndexes(ui::IndexSet { row }, false);
            break;
        }
    }
}

void VMShareTokenFieldController::closeCompletionWindow()
{
    // Also drops a delayed opening that is still waiting, otherwise the list could appear after it
    // had been closed.
    m_openSubscriptions.cancelAll();
    m_tableCompletion->deselectAll();
    if (m_windowCompletion) {
        // The delegate is cleared before closing, so the dropped window keeps no pointer to this
        // controller even if something else still holds it.
        m_windowCompletion->setFloatDelegate(nullptr);
        m_windowCompletion->close();
    }
    m_windowCompletion.reset();
}

// Refuses to close while the token field has the keyboard in the key window, so a click elsewhere
// does not take the list away from someone who is typing.
bool VMShareTokenFieldController::floatWindowShouldAutoclose(VMFloatWindow& /*window*/)
{
    ui::WindowRef home = m_tokenView->window();
    const bool typing = home && home->isKeyWindow() && home->firstResponder() == m_tokenView;
    return !typing;
}

// ---- Focus, typing and keys ----

void VMShareTokenFieldController::shareTokenFieldBecomeFirstResponder()
{
    refreshDestinationsBy("");
    // Taking focus again restarts the delay instead of queuing a second opening. The destinations
    // are refreshed before the wait, so the list is ready when it opens.
    m_openSubscriptions.cancelAll();
    m_openSubscriptions.afterDelay(kOpenDelay, [this] { refreshCompletionWindow(); });
}

// Finds the text to search for: the first string token that is not a contact, so a contact
// followed by "bo" gives "bo". An array holding only contacts gives no key, and a field without
// tokens gives its whole string.
std::optional<std::string> VMShareTokenFieldController::typedKey() const
{
    const base::Value value = m_tokenView->objectValue();
    if (const base::Array* tokens = value.array()) {
        for (const base::Value& token : *tokens)
            if (!friendOf(token) && token.isString())
                return token.stringValue();
        return std::nullopt;
    }
    return value.isString() ? std::optional<std::string>(value.stringValue()) : std::nullopt;
}

void VMShareTokenFieldController::controlTextDidChange(ui::TextField& /*field*/)
{
    refreshDestinationsBy(typedKey().value_or(""));
    refreshCompletionWindow();
}

bool VMShareTokenFieldController::doCommandBySelector(ui::TextField& /*field*/, std::string_view selector)
{
    // With the list closed every command is left to the field. The window can be held but hidden
    // after closing itself, so both conditions are tested.
    if (!m_windowCompletion || !m_windowCompletion->isVisible())
        return false;
    if (selector == "moveDown:" || selector == "moveUp:") {
        moveSelection(selector == "moveDown:");
        return true;
    }
    if (selector == "insertNewline:") {
        // Return is consumed even when no contact is selected; addFriend then does nothing with
        // the null entry.
        addFriend(selectedFriend());
        return true;
    }
    if (selector == "cancelOperation:") {
        closeCompletionWindow();
        return true;
    }
    return false;
}

// Moves to the nearest contact in the given direction, stepping over headers and stopping at the
// ends without wrapping. With header, A, header, B, down from row 1 reaches row 3, and up from row
// 1 finds nothing and scrolls to row 0. With no selection either key picks the first contact.
void VMShareTokenFieldController::moveSelection(bool down)
{
    const long count = static_cast<long>(m_destinations.size());
    const long selected = m_tableCompletion->selectedRow();
    long target = -1;
    if (selected < 0) {
        for (long row = 0; row < count && target < 0; ++row)
            target = friendIsDummy(destinationAt(row)) ? -1 : row;
    } else {
        const long step = down ? 1 : -1;
        for (long row = selected + step; row >= 0 && row < count && target < 0; row += step)
            target = friendIsDummy(destinationAt(row)) ? -1 : row;
    }
    if (target < 0) {
        // Only headers above: the first header comes into view.
        if (!down && selected >= 0)
            m_tableCompletion->scrollRowToVisible(0);
        return;
    }
    m_tableCompletion->selectRowIndexes(ui::IndexSet { target }, false);
    m_tableCompletion->scrollRowToVisible(target);
}

void VMShareTokenFieldController::performDoubleClick() { addFriend(clickedFriend()); }

// ---- Choosing ----

void VMShareTokenFieldController::addFriend(const FriendRef& entry)
{
    if (!entry || friendIsDummy(entry))
        return;
    // A contact already among the tokens, compared by JID, is ignored: the list stays open and the
    // delegate hears nothing.
    for (const FriendRef& chosen : selections())
        if (chosen->JID() == entry->JID())
            return;
    const base::Value value = m_tokenView->objectValue();
    base::Array tokens = value.array() ? *value.array() : base::Array {};
    // The half-typed name that led to this choice is replaced, so A, "bo" becomes A, Bob. A value
    // that is plain text is dropped altogether, since the array then starts empty.
    if (!tokens.empty() && !friendOf(tokens.back()))
        tokens.pop_back();
    tokens.emplace_back(entry);
    m_tokenView->setObjectValue(base::Value(tokens));
    // The list is rebuilt before the table reloads because the rows are read from m_destinations.
    // The delegate comes last, when the tokens and the cover already show the new choice.
    refreshDestinationsBy("");
    m_tableCompletion->reloadData();
    closeCompletionWindow();
    showCover(entry);
    tellDelegate();
}

// Expects a non-null entry, which addFriend has checked. A missing picture hides the icon view and
// moves the title from 33 to 11.
void VMShareTokenFieldController::showCover(const FriendRef& entry)
{
    m_viewCover->setHidden(false);
    m_tokenView->setHidden(true);
    ui::ImageRef icon = moduleImage(coverIconName(*entry));
    m_viewCoverIcon->setImage(icon);
    m_viewCoverIcon->setHidden(!icon);
    m_viewCoverTitle->setFrameOrigin({ icon ? kCoverTitleWithIcon : kCoverTitleWithoutIcon, kCoverTitleY });
    m_viewCoverTitle->setStringValue(entry->friendName().value_or(""));
    m_viewCoverImage->setImage(moduleImage("ChatFileToggleDown"));
}

void VMShareTokenFieldController::coverViewDidClicked()
{
    // The tokens are emptied before the delegate is told, so a delegate that asks for the
    // selections gets an empty list.
    m_tokenView->setObjectValue(base::Value(std::string()));
    closeCompletionWindow();
    m_destinations.clear();
    m_hasDestinations = false;
    tellDelegate();
    m_viewCover->setHidden(true);
    m_tokenView->setHidden(false);
    // The field has to be visible again before it is given the keyboard.
    if (ui::WindowRef home = m_tokenView->window())
        home->makeFirstResponder(m_tokenView);
}

void VMShareTokenFieldController::tellDelegate()
{
    if (m_delegate)
        m_delegate->shareTokenFieldControllerSelectionDidChanged(*this);
}

// ---- Token field delegate ----

std::optional<std::string> VMShareTokenFieldController::displayStringForRepresentedObject(ui::TokenField&, const base::Value& object)
{
    auto entry = friendOf(object);
    return entry ? std::optional<std::string>(entry->friendName().value_or("")) : std::nullopt;
}

// Contacts are drawn as rounded tokens, while typed text stays plain.
ui::TokenStyle VMShareTokenFieldController::styleForRepresentedObject(ui::TokenField&, const base::Value& object)
{
    return friendOf(object) ? ui::TokenStyle::Rounded : ui::TokenStyle::None;
}

// Filters what the field is about to turn into tokens. Contacts pass, a string is replaced by the
// contact of that name, and a string that matches none is dropped, so no finished token is mere
// text.
std::vector<base::Value> VMShareTokenFieldController::shouldAddObjects(ui::TokenField&, std::vector<base::Value> objects, long /*index*/)
{
    std::vector<base::Value> kept;
    for (const base::Value& object : objects) {
        if (friendOf(object))
            kept.push_back(object);
        else if (auto named = object.isString() ? friendByName(object.stringValue()) : nullptr)
            kept.emplace_back(named);
    }
    return kept;
}

// ---- Table ----

base::Value VMShareTokenFieldController::objectValueForTableColumn(ui::TableView&, ui::TableColumn*, long row)
{
    auto entry = destinationAt(row);
    return entry ? base::Value(entry->friendName().value_or("")) : base::Value();
}

ui::ViewRef VMShareTokenFieldController::viewForTableColumn(ui::TableView& table, ui::TableColumn* column, long row)
{
    auto entry = destinationAt(row);
    const double width = column ? column->width() : table.frame().size.width;
    auto cell = VMChatBuddyCell::create(ui::Rect(0, 0, width, kRowHeight));
    // A row past the end, possible when the table and m_destinations briefly differ, gets an empty
    // cell instead of a null dereference.
    if (!entry)
        return cell;
    cell->setStringValue(entry->friendName().value_or(""));
    // The cell has a separate value for mobile contacts: presence 3 without a desktop becomes -1
    // and shows the mobile icon, and with a desktop it stays 3 and shows the dot.
    const bool mobileOnly = entry->presence() == 3 && !entry->isDesktopOnline();
    cell->setPresenceID(mobileOnly ? -1 : entry->presence());
    return cell;
}

bool VMShareTokenFieldController::shouldSelectRow(ui::TableView&, long row) { return !friendIsDummy(destinationAt(row)); }

// Accepts any row, including the -1 that stands for no selection, and returns null when it is out
// of range.
VMShareTokenFieldController::FriendRef VMShareTokenFieldController::destinationAt(long row) const
{
    return row >= 0 && row < static_cast<long>(m_destinations.size()) ? m_destinations[static_cast<size_t>(row)] : nullptr;
}
