// The contact search popup: its entries, rows, height from a fixed top edge,
// directory results merged in, one contact's row refreshed, and the
// presence of the rows in view.
#include "chatwindows/VMChatSearchListWindowController.h"

#include <algorithm>

#include "VCommonUI/VMChatTableView.h"
#include "base/RunLoop.h"
#include "chatwindows/popups/VMChatSearchListViews.h"
#include "core/PTManagers.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VPFriend.h"
#include "ui/ClipView.h"
#include "ui/Font.h"
#include "ui/IndexSet.h"
#include "ui/ScrollView.h"
#include "ui/TableColumn.h"
#include "ui/TextField.h"

namespace {

constexpr const char* kSearchListImageColumn = "image";
constexpr const char* kSearchListNameColumn = "name";
constexpr const char* kSearchListPresenceColumn = "presence";
// Scheduling and cancelling the delayed presence request both go by this key, so they have to keep
// using the same one.
constexpr const char* kSearchListPresenceKey = "getVisableContactsPresence";
constexpr double kSearchListPresenceWidth = 30;
constexpr int32_t kSearchListPresenceType = 1;
// Has to stay equal to kSearchPresenceDesktop in VMChatSearchListViews.cpp, the code for which the
// presence cell draws its dot.
constexpr int64_t kSearchListOnlineCode = 3;

} // namespace

std::shared_ptr<VMChatSearchListWindowController> VMChatSearchListWindowController::create()
{
    std::shared_ptr<VMChatSearchListWindowController> list(new VMChatSearchListWindowController());
    // Loading right away builds the table and starts the scroll subscription. Unlike the mention
    // popup's, this setData does not ask for the window itself, so the table has to exist before
    // it is called.
    list->window();
    return list;
}

VMChatSearchListWindowController::~VMChatSearchListWindowController() { cleanUp(); }

void VMChatSearchListWindowController::loadWindow()
{
    // Two margins and no rows; adjustWindow later grows the window downwards from this height.
    const ui::Rect content(0, 0, kWidth, 2 * kMargin);
    Layout layout;
    layout.width = kWidth;
    layout.rowHeight = kRowHeight;
    layout.rowSpacing = kRowSpacing;
    layout.listY = kMargin;
    layout.selectedColor = ui::Color::colorWithCalibratedRed(230 / 255.0, 241 / 255.0, 248 / 255.0, 1);
    layout.columns = { kSearchListImageColumn, kSearchListNameColumn, kSearchListPresenceColumn };
    buildList(VMChatSearchListWindow::create(content), VMChatSearchListWindowContentView::create(content), layout);
    if (auto presence = m_tableView->tableColumnWithIdentifier(kSearchListPresenceColumn)) {
        presence->setWidth(kSearchListPresenceWidth);
        // The name column gives up the room the presence column takes, and one row height is left
        // over for the picture column.
        if (auto name = m_tableView->tableColumnWithIdentifier(kSearchListNameColumn))
            name->setWidth(kWidth - kRowHeight - kSearchListPresenceWidth);
    }
}

void VMChatSearchListWindowController::windowDidLoad()
{
    connectTable();
    auto scroll = m_tableView ? m_tableView->enclosingScrollView() : nullptr;
    if (!scroll)
        return;
    // Scrolling moves the clip view's bounds, and the view announces that only when told to.
    scroll->contentView()->setPostsBoundsChangedNotifications(true);
    // The handler captures a bare this, so the subscription must end before the controller does;
    // cleanUp, which the destructor runs, cancels it.
    m_subscriptions.observe(ui::kViewBoundsDidChangeNotification,
                            static_cast<const base::Object*>(scroll->contentView().get()),
                            [this](const base::Notification&) { boundsDidChange(); });
}

// Empty entries clear the table but leave the window's height and the selected index as they were.
// m_hasList then stays false, which makes addDataWithArray ignore results that arrive later.
void VMChatSearchListWindowController::setData(const base::Array& entries)
{
    m_dataArray.clear();
    m_hasList = false;
    if (m_tableView)
        m_tableView->reloadData();
    if (!entries.empty()) {
        m_dataArray = entries;
        m_hasList = true;
        if (m_tableView)
            m_tableView->reloadData();
        // Resized first, so that the selected row is scrolled to within the list's final height.
        adjustWindow();
        selectRow(0);
    }
    // New rows can come into view without any scrolling, so their presence is asked for here
    // directly. With an empty list no jids are collected and nothing is sent.
    getVisableContactsPresence();
}

void VMChatSearchListWindowController::addDataWithArray(const base::Array& entries)
{
    // Results are merged only into a list that setData has filled; those arriving after it was
    // cleared are dropped.
    if (!m_hasList)
        return;
    for (const base::Value& value : entries) {
        const base::Dictionary* entry = value.dictionary();
        const std::string jid = entry ? textOf(*entry, "jid") : std::string();
        // The search covers entries added earlier in this same loop, so repeats within the new
        // batch are dropped too: a list of a and b given b, c, c ends as a, b, c. Entries without
        // a jid are left out.
        const bool listed = std::ranges::any_of(m_dataArray, [&](const base::Value& kept) {
            return kept.dictionary() && textOf(*kept.dictionary(), "jid") == jid;
        });
        if (!jid.empty() && !listed)
            m_dataArray.push_back(value);
    }
    if (m_tableView) {
        m_tableView->reloadData();
        // New entries go to the end, so the index still means the same entry and only has to be
        // set on the table again after the reload.
        if (m_selectedIndex >= 0 && m_selectedIndex < m_tableView->numberOfRows())
            m_tableView->selectRowIndexes(ui::IndexSet { static_cast<long>(m_selectedIndex) }, false);
    }
    adjustWindow();
    getVisableContactsPresence();
}

// Splits the online code by device: 3 without a desktop becomes -1, the mobile picture, while 3
// with a desktop stays 3, the green dot. Other codes pass through unchanged.
int64_t VMChatSearchListWindowController::presenceCodeOf(const VPFriend& user)
{
    return user.presence() == kSearchListOnlineCode && !user.isDesktopOnline() ? -1 : user.presence();
}

void VMChatSearchListWindowController::updateContact(const std::shared_ptr<VPFriend>& user)
{
    const std::string jid = user ? user->JID().value_or("") : std::string();
    if (jid.empty())
        return;
    for (size_t row = 0; row < m_dataArray.size(); ++row) {
        const base::Dictionary* entry = m_dataArray[row].dictionary();
        if (!entry || textOf(*entry, "jid") != jid)
            continue;
        // The entry is replaced as a whole, not patched: jid, name and presence come from the
        // contact and the picture is carried over below. Any other key the old entry held is lost,
        // so a new key that must survive an update has to be copied here.
        base::Dictionary updated {
            { "jid", base::Value(jid) },
            { "name", base::Value(user->friendName().value_or("")) },
            { "presence", base::Value(presenceCodeOf(*user)) },
        };
        if (const base::Value* image = entry->find("image"))
            updated.set("image", *image);
        m_dataArray[row] = base::Value(std::move(updated));
        if (m_tableView)
            m_tableView->reloadDataForRowIndexes(ui::IndexSet { static_cast<long>(row) }, ui::IndexSet { 1 });
        // Stops at the first match; addDataWithArray keeps merged entries from repeating a jid.
        return;
    }
}

bool VMChatSearchListWindowController::isUserExisted(const std::string& jid)
{
    std::lock_guard lock(m_existedUsersLock);
    // An empty jid never counts as existing, even if the list should contain one.
    return !jid.empty() && std::ranges::find(m_existedUsers, jid) != m_existedUsers.end();
}

std::vector<std::string> VMChatSearchListWindowController::existedUsers()
{
    // The copy is made under the lock, so the caller can go through it while another thread
    // replaces the list.
    std::lock_guard lock(m_existedUsersLock);
    return m_existedUsers;
}

void VMChatSearchListWindowController::setExistedUsers(std::vector<std::string> jids)
{
    std::lock_guard lock(m_existedUsersLock);
    m_existedUsers = std::move(jids);
}

// Content: up to six rows; the window keeps its top edge, the list sits
// between the two margins.
void VMChatSearchListWindowController::adjustWindow()
{
    // Checked first so that a mere resize does not load the window.
    auto popup = isWindowLoaded() ? window() : nullptr;
    if (!popup)
        return;
    const double content = contentHeightFor(m_dataArray.size());
    ui::Rect frame = popup->frame();
    const double height = content + 2 * kMargin;
    // The origin is the bottom edge, so it drops by as much as the height grows: a window at y 500
    // and 100 high that becomes 160 high moves to y 440, and its top stays at 600. A shrinking
    // window moves up in the same way.
    frame.origin.y -= height - frame.size.height;
    frame.size.height = height;
    if (auto scroll = m_tableView ? m_tableView->enclosingScrollView() : nullptr)
        scroll->setFrame(ui::Rect(0, kMargin, frame.size.width, content));
    popup->setFrame(frame, true);
}

void VMChatSearchListWindowController::boundsDidChange()
{
    auto* loop = base::RunLoop::main();
    const void* target = static_cast<const base::Object*>(this);
    // Every scroll step cancels the waiting request and starts the delay afresh, so a continuous
    // scroll ends in one request, sent kPresenceDelay after the last movement, instead of one per
    // step.
    loop->cancelPerforms(target, kSearchListPresenceKey, base::Value());
    // The controller is handed over as a weak reference, so a waiting call does not prolong its
    // life.
    loop->performAfterDelay(std::weak_ptr<const void>(weak_from_this()), kSearchListPresenceKey, base::Value(),
                            kPresenceDelay, [this] { getVisableContactsPresence(); });
}

void VMChatSearchListWindowController::getVisableContactsPresence()
{
    if (!m_tableView)
        return;
    // The pair is a first row and a count: 4 and 6 cover rows 4 to 9. Rows without an entry or a
    // jid are passed over, and with no jid left the messenger is not called.
    const auto [first, count] = m_tableView->rowsInRect(m_tableView->visibleRect());
    std::vector<std::string> jids;
    for (long row = first; row < first + count; ++row)
        if (const base::Dictionary* entry = entryAt(row); entry && !textOf(*entry, "jid").empty())
            jids.push_back(textOf(*entry, "jid"));
    auto messenger = ptmanagers::messengerAdapter();
    if (!jids.empty() && messenger)
        messenger->subscribeContactsPresence_v2(jids, kSearchListPresenceType);
}

void VMChatSearchListWindowController::tellDelegate(const base::Dictionary& entry)
{
    if (auto target = delegate())
        target->selectUserInSearchList(entry);
}

ui::ViewRef VMChatSearchListWindowController::viewForTableColumn(ui::TableView&, ui::TableColumn* column, long row)
{
    const base::Dictionary* entry = entryAt(row);
    if (!entry || !column)
        return nullptr;
    const ui::Rect frame(0, 0, column->width(), kRowHeight);
    if (column->identifier() == kSearchListImageColumn) {
        const base::Value* image = entry->find("image");
        return VMChatSearchImageCell::create(frame, image ? image->objectAs<ui::Image>() : nullptr);
    }
    if (column->identifier() == kSearchListPresenceColumn) {
        auto cell = VMChatSearchPresenceCell::create(frame);
        const base::Value* presence = entry->find("presence");
        // An entry without a presence counts as code 0 and shows the offline picture.
        cell->setPresenceID(presence ? presence->intValue() : 0);
        return cell;
    }
    // Unlike in the mention popup, a column that is none of the three gets no view.
    if (column->identifier() != kSearchListNameColumn)
        return nullptr;
    auto text = chatwindows::makePopupText(textOf(*entry, "name"), ui::Font::systemFontOfSize(13),
                                           ui::Color::colorWithCalibratedWhite(0.4, 1));
    // The text is a strip 18 points high, centred in the row's height.
    text->setFrame(ui::Rect(0, (kRowHeight - 18) / 2, column->width(), 18));
    return text;
}

// Works on the shared controller and does nothing unless its window is on screen. The popup is
// detached from its parent before it closes, and the delegate is dropped as well, so whoever shows
// the list next has to set one again.
void VMChatSearchListWindowController::closeAndRemoveFromFatherWindow()
{
    auto* list = sharedWindowController();
    if (!list || !list->isVisible())
        return;
    auto popup = list->window();
    if (auto parent = popup->parentWindow())
        parent->removeChildWindow(popup.get());
    list->close();
    list->setDelegate(nullptr);
}

void VMChatSearchListWindowController::cleanUp()
{
    // Observing ends before the delayed calls are cancelled; the other way round, a scroll
    // notification in between could schedule a new one.
    m_subscriptions.cancelAll();
    base::RunLoop::main()->cancelPerforms(static_cast<const base::Object*>(this));
    m_delegate.reset();
    disconnectTable();
    m_hasList = false;
    setExistedUsers({});
}
