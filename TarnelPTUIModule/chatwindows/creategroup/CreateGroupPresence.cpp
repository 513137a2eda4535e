// Presence and hover of the rows the create-group window shows, each request
// rearmed so that a burst of scrolling or typing runs it once.
#include "chatwindows/VMChatCreateGroupWindowController.h"

#include "VCommonUI/VMControlAdditions.h"
#include "base/RunLoop.h"
#include "chatlists/VMChatGroupListBaseView.h"
#include "chatwindows/VMPTUserTableView.h"
#include "chatwindows/imcontent/IMContentAccess.h"
#include "messaging/VMChatContactItemInfo.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VPFriend.h"
#include "ui/Cursor.h"
#include "ui/Window.h"

namespace {

// Collects the JIDs of the rows on screen in the window's two tables, subscribes to their
// presence, and marks the row under the pointer as entered. Both tables share the same methods,
// and comparing the table with m_groupUsersView picks the item list and the timer key. The
// schedule methods go through a delayed perform on the main run loop, while visableUserJids
// subscribes at once and returns the merged JIDs.
constexpr double kGroupPresenceHoverDelay = 0.1;
constexpr double kGroupPresencePresenceDelay = 0.5;
constexpr int32_t kGroupPresencePresenceType = 1;

} // namespace

VMChatCreateGroupWindowController::IDs VMChatCreateGroupWindowController::getVisableContactsPresenceForView(ui::TableView& table)
{
    // Rows index straight into this list, so it must be the one the table is showing; any table
    // but the members one reads the candidates.
    const Items& items = &table == m_groupUsersView.get() ? m_listContacts : shownCandidates();
    const auto [first, count] = table.rowsInRect(table.visibleRect());
    IDs jids;
    // The visible range can reach past the data: with first 8, count 5 and 10 items, only rows 8
    // and 9 are read. A negative first row ends the loop at once.
    for (long row = first; row < first + count && row >= 0 && static_cast<size_t>(row) < items.size(); ++row)
        if (const auto& person = items[static_cast<size_t>(row)]->friendInfo(); person && person->JID())
            jids.push_back(*person->JID());
    VMMessengerAdapter* im = imcontent::messenger();
    // Without a messenger nothing is subscribed, yet the caller still gets the JIDs.
    if (!jids.empty() && im)
        im->subscribeContactsPresence_v2(jids, kGroupPresencePresenceType);
    return jids;
}

void VMChatCreateGroupWindowController::schedulePresence(const std::shared_ptr<VMPTUserTableView>& table, double delay)
{
    // One key per table, so rearming one leaves the other's pending request alone.
    const std::string key = table == m_groupUsersView ? "presence:members" : "presence:candidates";
    auto* loop = base::RunLoop::main();
    // Key and argument must match those armed below, or earlier requests would pile up. With a 0.5
    // s delay, calls at 0, 0.2 and 0.4 s give one run at about 0.9 s.
    loop->cancelPerforms(target(), key, base::Value());
    loop->performAfterDelay(std::weak_ptr<const void>(weak_from_this()), key, base::Value(), delay,
                            [this, weak = std::weak_ptr<VMPTUserTableView>(table)] {
                                if (auto shown = weak.lock())
                                    getVisableContactsPresenceForView(*shown);
                            });
}

void VMChatCreateGroupWindowController::tryToUpdateVisableBuddiesPresence()
{
    schedulePresence(m_groupUsersView, kGroupPresencePresenceDelay);
    schedulePresence(m_allUsersView, kGroupPresencePresenceDelay);
}

void VMChatCreateGroupWindowController::scheduleHover(const std::shared_ptr<VMPTUserTableView>& table)
{
    const std::string key = table == m_groupUsersView ? "hover:members" : "hover:candidates";
    auto* loop = base::RunLoop::main();
    loop->cancelPerforms(target(), key, base::Value());
    loop->performAfterDelay(std::weak_ptr<const void>(weak_from_this()), key, base::Value(), kGroupPresenceHoverDelay,
                            [this, weak = std::weak_ptr<VMPTUserTableView>(table)] {
                                if (auto shown = weak.lock())
                                    updateSelectedView(*shown);
                            });
}

// The row under the pointer looks entered; over no row, none does.
void VMChatCreateGroupWindowController::updateSelectedView(ui::TableView& table)
{
    // While the pointer is hidden the last entered row keeps its look.
    if (ui::Cursor::isHidden())
        return;
    const long row = table.rowAtPoint(locationInView(table));
    auto view = row >= 0 ? std::dynamic_pointer_cast<VMChatGroupListBaseView>(table.viewAtColumn(0, row, false)) : nullptr;
    if (view)
        view->enteredView();
    else
        VMChatGroupListBaseView::existedLastEnteredView();
}

std::optional<VMChatCreateGroupWindowController::IDs> VMChatCreateGroupWindowController::visableUserJids()
{
    // No value means the window is not visible; an empty list means it is, but no row on screen
    // has a JID.
    if (!isWindowVisible())
        return std::nullopt;
    IDs jids = getVisableContactsPresenceForView(*m_allUsersView);
    // Each call subscribes for its own table before the merge, which keeps candidates first: [a,
    // b] and [b, c] give [a, b, c].
    for (const auto& jid : getVisableContactsPresenceForView(*m_groupUsersView))
        if (std::find(jids.begin(), jids.end(), jid) == jids.end())
            jids.push_back(jid);
    return jids;
}
