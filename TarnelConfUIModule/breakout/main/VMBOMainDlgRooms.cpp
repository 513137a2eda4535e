// The host's main breakout dialog: its rooms, the participant pool, random
// assignment, the rooms' user lists and the moves between rooms.
#include "breakout/VMBOMainDlg.h"

#include <algorithm>

#include "VCommonUI/VPBundleHelper.h"
#include "base/RandomSource.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "breakout/create/VMBOCreateSessionDlg.h"
#include "breakout/list/VMListView.h"
#include "breakout/popups/VMBOAssignDlg.h"
#include "breakout/popups/VMBOExchangeDlg.h"
#include "breakout/popups/VMBOMoveToDlg.h"
#include "breakout/rooms/VMBOAttendeeListItem.h"
#include "breakout/rooms/VMBOSessionListItem.h"
#include "core/MeetingManagers.h"
#include "toolbar/VPConfToolbarController.h"

namespace {

// Rooms created when more participants than this are expected above them
// start collapsed.
constexpr float kMainDlgExpandedParticipants = 50.0f;

// Participants reporting action 2 or 3 get no row in a room. applyRoomUser uses this both to
// remove an existing row and to decide against creating one.
bool mainDlgHidesRow(int32_t action) { return action == 2 || action == 3; }

} // namespace

// ---- Lookups ----

VMBOMainDlg::SessionRows VMBOMainDlg::sessionRows() const
{
    // The list itself is the only record of the rooms, so this walks it on each call and keeps
    // list order. The "Unassigned" room is included while it is listed. The result is a separate
    // vector of shared pointers, so callers may change the list while looping over it.
    SessionRows rooms;
    if (!m_listView)
        return rooms;
    for (const auto& item : m_listView->itemArray())
        if (auto room = std::dynamic_pointer_cast<VMBOSessionListItem>(item))
            rooms.push_back(std::move(room));
    return rooms;
}

// Counts real rooms only. With three rooms and "Unassigned" listed this gives 3, while
// sessionRows().size() gives 4, so choose between them with care.
int32_t VMBOMainDlg::getSessionCount() const
{
    int32_t count = 0;
    for (const auto& room : sessionRows())
        if (room != m_unsignedSessionItem)
            ++count;
    return count;
}

// Null means that no listed room contains the row, as for someone who is only in the pool.
std::shared_ptr<VMBOSessionListItem> VMBOMainDlg::getSessionItemByAttendeeItem(const VMBOAttendeeListItem* row) const
{
    for (const auto& room : sessionRows())
        if (room->containsAttendee(row))
            return room;
    return nullptr;
}

std::shared_ptr<VMBOSessionListItem> VMBOMainDlg::getSessionItemByUID(const std::string& bid) const
{
    for (const auto& room : sessionRows())
        if (room->sessionBID() == bid)
            return room;
    return nullptr;
}

// Counts participant rows in the list and not the pool, so people without a row are left out,
// while rows under "Unassigned" do count.
int32_t VMBOMainDlg::getAttendeeCountInSessions() const
{
    if (!m_listView)
        return 0;
    return static_cast<int32_t>(std::count_if(m_listView->itemArray().begin(), m_listView->itemArray().end(), [](const ui::ViewRef& item) {
        return dynamic_cast<VMBOAttendeeListItem*>(item.get()) != nullptr;
    }));
}

// Compares object identity, not GUIDs. The pool and the rooms therefore have to share the same row
// objects for getUnsignedAttendeeItemArray to give the right answer.
bool VMBOMainDlg::isInList(const VMBOAttendeeListItem* row) const
{
    const auto& items = m_listView->itemArray();
    return std::any_of(items.begin(), items.end(), [row](const ui::ViewRef& item) { return item.get() == row; });
}

std::shared_ptr<VMBOAttendeeListItem> VMBOMainDlg::poolRowByGUID(const std::string& guid) const
{
    for (const auto& row : m_attendeeItemArray)
        if (row->GUID() == guid)
            return row;
    return nullptr;
}

// Keeps the array ordered by name and free of duplicate GUIDs, and returns false when nothing was
// inserted. The row goes right after the last entry whose name sorts before its own: Bob added to
// Ann and Cid lands at index 1. Among equal names the new row comes first. The loop cannot stop
// early, since a duplicate GUID may sit anywhere.
bool VMBOMainDlg::insertAttendeeItemIntoArray(const std::shared_ptr<VMBOAttendeeListItem>& row, AttendeeRows& rows)
{
    if (!row)
        return false;
    size_t position = 0;
    for (size_t at = 0; at < rows.size(); ++at) {
        if (rows[at]->GUID() == row->GUID())
            return false;
        if (rows[at]->userName().compare(row->userName()) < 0)
            position = at + 1;
    }
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(std::min(position, rows.size())), row);
    return true;
}

VMBOMainDlg::AttendeeRows VMBOMainDlg::getUnsignedAttendeeItemArray() const
{
    // Being unassigned is not stored anywhere. It is derived as the pool minus the rows in the
    // list, so it cannot go stale.
    AttendeeRows rows;
    for (const auto& row : m_attendeeItemArray)
        if (!isInList(row.get()))
            rows.push_back(row);
    return rows;
}

// ---- Rooms ----

std::shared_ptr<VMBOSessionListItem> VMBOMainDlg::makeSessionItem(const std::string& name, const std::string& bid)
{
    // Prepares a room without listing it; the caller picks the position. The room is tied to the
    // list view of this moment, so rooms made before removeAllSession do not belong to the new
    // list.
    auto room = VMBOSessionListItem::create();
    room->setSessionName(name);
    room->setSessionBID(bid);
    room->setListView(m_listView);
    room->setDelegate(self<VMBOMainDlg>());
    room->setBoStatus(m_boStatus);
    room->sizeToFit();
    return room;
}

// At most one such room exists. If there is one already, it is returned as it is and
// insertIntoList has no effect.
std::shared_ptr<VMBOSessionListItem> VMBOMainDlg::ensureUnsignedSessionItem(bool insertIntoList)
{
    if (m_unsignedSessionItem)
        return m_unsignedSessionItem;
    m_unsignedSessionItem = makeSessionItem(VPBundleHelper::localizedString("Unassigned"), {});
    m_unsignedSessionItem->titleButton()->setIsDown(true);
    // Replaces the status makeSessionItem has just set. The value 5 is what makes setBoStatus pass
    // over this room and its rows.
    m_unsignedSessionItem->setBoStatus(5);
    // Index 0 keeps the room above all others. For a co-host, addNewUserByInfoArray skips this
    // step, and the room collects members without being shown.
    if (insertIntoList)
        m_listView->insertItem(m_unsignedSessionItem, 0, false);
    return m_unsignedSessionItem;
}

// The pseudo-room goes as a confirmed deletion: it has no identifier, so
// nothing reaches the business layer, and its members become unassigned.
void VMBOMainDlg::dropUnsignedSessionItem()
{
    if (!m_unsignedSessionItem)
        return;
    // The rows must lose status 5 before the room lets go of them. Otherwise setBoStatus would go
    // on skipping them after they have joined a real room.
    for (const auto& row : m_unsignedSessionItem->attendeeItemArray())
        row->setBoStatus(1);
    m_unsignedSessionItem->onDeleteSessionConfirmed(true);
    m_unsignedSessionItem.reset();
}

void VMBOMainDlg::addUnsignedAttendeeAfterBOStart()
{
    if (m_boStatus != 2)
        return;
    AttendeeRows collected;
    for (const auto& row : getUnsignedAttendeeItemArray()) {
        row->setBoStatus(5);
        collected.push_back(row);
    }
    // When everyone has a room, no empty "Unassigned" entry is created. The rows were given status
    // 5 above, to match the room they join.
    if (!collected.empty())
        ensureUnsignedSessionItem(true)->addAttendeeItemArray(collected);
    m_listView->reLayout();
}

// Replaces the whole list view instead of removing rows one at a time. The pool is kept, and
// because the new list is empty, everyone in it counts as unassigned afterwards.
void VMBOMainDlg::removeAllSession()
{
    m_listView->removeFromSuperview();
    // Has to run before m_listView is replaced, because sessionRows reads the rooms from the
    // current list.
    for (const auto& room : sessionRows())
        room->setDelegate(nullptr);
    m_unsignedSessionItem.reset();
    m_listView = makeListView();
    contentView()->addSubview(m_listView);
    if (auto manager = managers::BOMgr())
        manager->deleteAllSession();
}

void VMBOMainDlg::autoCreateSessions(int32_t count, bool randomAssignAttendee)
{
    auto manager = managers::BOMgr();
    // Also guards the divisions below against a count of zero.
    if (count <= 0 || !manager)
        return;
    const auto participants = static_cast<uint32_t>(m_attendeeItemArray.size());
    // The ratio keeps its fraction for the estimate below, while the quota is rounded down: 10
    // participants in 4 rooms give a ratio of 2.5 and a quota of 2.
    const float ratio = static_cast<float>(participants) / static_cast<float>(count);
    const uint32_t quota = participants / static_cast<uint32_t>(count);
    SessionRows created;
    for (int32_t at = 0; at < count; ++at) {
        // The name first: the layer numbers it from the rooms made so far.
        const std::string name = manager->getSessionName();
        auto room = makeSessionItem(name, manager->createSession().value_or(std::string()));
        // Estimates how many participants the earlier rooms will hold. With 120 participants in 4
        // rooms the ratio is 30, so rooms 0 and 1 (0 and 30 above them) stay expanded, while rooms
        // 2 and 3 (60 and 90) start collapsed.
        if (static_cast<float>(at) * ratio > kMainDlgExpandedParticipants)
            room->titleButton()->setIsDown(false);
        m_listView->addItem(room, false);
        created.push_back(std::move(room));
    }
    m_listView->reLayout();
    resetButtonStatus();
    if (randomAssignAttendee && participants > 0) {
        assignAtRandom(created, quota);
        m_listView->reLayout();
    }
}

// Each participant goes to a random room still below the quota; once every
// room has its quota, the leftovers go one each to the rooms in the order
// they were created.
void VMBOMainDlg::assignAtRandom(const SessionRows& created, uint32_t quota)
{
    // Two working copies: open loses a room when it reaches the quota, inOrder loses one when it
    // takes a leftover. The caller's list stays unchanged.
    SessionRows open = created;
    SessionRows inOrder = created;
    auto& random = base::RandomSource::shared();
    for (const auto& row : m_attendeeItemArray) {
        if (!open.empty()) {
            const uint32_t draw = random.next();
            // A copy of the pointer and not a reference, since the erase below removes that
            // element from open.
            const auto room = open[draw % open.size()];
            room->addAttendeeItem(row);
            // With 10 participants, 4 rooms and a quota of 2, eight people fill the rooms and the
            // last two go to the first and second room created. With 3 participants in 5 rooms the
            // quota is 0, so a room closes after its first member and three random rooms get one
            // person each.
            if (room->attendeeItemArray().size() >= quota)
                open.erase(std::find(open.begin(), open.end(), room));
        } else if (!inOrder.empty()) {
            inOrder.front()->addAttendeeItem(row);
            inOrder.erase(inOrder.begin());
        }
    }
}

void VMBOMainDlg::recoverSession(const std::string& name, const std::string& bid, const std::vector<std::string>& guids, bool hasHost)
{
    auto room = makeSessionItem(name, bid);
    AttendeeRows members;
    // Identifiers without a row in the pool are skipped, so the pool has to be filled before rooms
    // are recovered.
    for (const auto& guid : guids)
        if (auto row = poolRowByGUID(guid))
            members.push_back(std::move(row));
    // The room that has the host goes to the start of the list; the others follow in the order
    // they are recovered.
    if (hasHost)
        m_listView->insertItem(room, 0, false);
    else
        m_listView->addItem(room, false);
    room->addAttendeeItemArray(members);
    m_listView->reLayout();
}

// Brings one room's row for a participant in line with a reported state by updating, removing or
// creating it. It does no layout, because the caller does that once after the whole batch.
void VMBOMainDlg::applyRoomUser(VMBOSessionListItem& room, const VMBOUserInfoRef& info)
{
    const auto& members = room.attendeeItemArray();
    const auto found = std::find_if(members.begin(), members.end(), [&info](const auto& row) { return row->GUID() == info->GUID(); });
    if (found != members.end()) {
        // Copies the pointer because removing the row changes the room's member array, which would
        // leave the iterator invalid. The copy also keeps the row alive until the method ends.
        const auto row = *found;
        if (const auto& record = row->attendeeInfo()) {
            record->setIsUserSupportSwith(info->isUserSupportSwith());
            record->setBoUserAction(info->boUserAction());
            record->setBoUserType(info->boUserType());
        }
        row->setBoUserAction(info->boUserAction());
        // Besides the hidden actions, a row that onAttendeeMoved marked as switching leaves this
        // room once action 1 is reported for it.
        if (mainDlgHidesRow(row->boUserAction()) || (row->isInSwitching() && row->boUserAction() == 1))
            room.removeAttendeeItem(row);
        return;
    }
    if (mainDlgHidesRow(info->boUserAction()))
        return;
    auto row = VMBOAttendeeListItem::createWithInfo(info);
    row->setBoStatus(m_boStatus);
    row->setBoUserAction(info->boUserAction());
    room.addAttendeeItem(row);
    // Only users of type 1 join the pool, and a GUID that is already there is refused by the
    // insert.
    if (info->boUserType() == 1)
        insertAttendeeItemIntoArray(row, m_attendeeItemArray);
}

void VMBOMainDlg::updateUserActionStutasByInfoArray(const UserInfos& users, const std::string& bid)
{
    // Reports for a room that is not listed are ignored. Members not mentioned in the report keep
    // their rows, because only the users passed in are looked at.
    auto room = getSessionItemByUID(bid);
    if (!room)
        return;
    for (const auto& info : users)
        if (info)
            applyRoomUser(*room, info);
    m_listView->reLayout();
    m_listView->setNeedsDisplay(true);
}

// ---- The pool ----

void VMBOMainDlg::updateAllUserInfoArray(const UserInfos& pool)
{
    AttendeeRows rows;
    for (const auto& info : pool) {
        if (!info)
            continue;
        // A known participant keeps the same row object and only its data is replaced. Rooms and
        // popups point to that object, and isInList compares pointers, so a fresh row would make
        // an assigned person look unassigned.
        if (auto row = poolRowByGUID(info->GUID())) {
            row->setAttendeeInfo(info);
            row->sizeToFit();
            rows.push_back(std::move(row));
        } else {
            insertAttendeeItemIntoArray(VMBOAttendeeListItem::createWithInfo(info), rows);
        }
    }
    // Swapped in only after the loop, since poolRowByGUID searches the old pool while the new one
    // is being built.
    m_attendeeItemArray = std::move(rows);
    m_createSessionDlg->setAttendeeCount(static_cast<int32_t>(m_attendeeItemArray.size()));
}

// Does nothing unless the assign popup is on screen. The selected room then passes its
// participants to the popup again, so the popup follows changes in the pool.
void VMBOMainDlg::refreshAssignDlg()
{
    if (!m_assignDlg || !m_assignDlg->isVisible())
        return;
    for (const auto& room : sessionRows())
        if (room->isSelected())
            room->updateAttendeeIntoAssignDlg();
}

void VMBOMainDlg::addNewUserByInfoArray(const UserInfos& users)
{
    auto manager = managers::BOMgr();
    // Remembered so that the toolbar hint below appears only when this call has changed the
    // number.
    const int32_t before = manager ? manager->unsignedAttendeeCount() : 0;
    for (const auto& info : users) {
        if (!info)
            continue;
        auto row = VMBOAttendeeListItem::createWithInfo(info);
        // The insert comes first in the condition, so the participant joins the pool whatever the
        // status is. Only a new participant who arrives while the rooms are open goes on to
        // "Unassigned".
        if (!insertAttendeeItemIntoArray(row, m_attendeeItemArray) || m_boStatus != 2)
            continue;
        auto unassigned = ensureUnsignedSessionItem(!m_isCohost);
        row->setBoStatus(5);
        unassigned->addAttendeeItem(row);
        if (manager)
            manager->setUnsignedAttendeeCount(static_cast<int32_t>(unassigned->attendeeItemArray().size()));
    }
    // The hint is for a user who cannot see the dialog, so it is not raised while the window is
    // visible.
    if (manager && manager->unsignedAttendeeCount() != before && !isVisible()) {
        if (auto toolbar = managers::toolbarController())
            toolbar->showBOUnassignUserTipWithCount(manager->unsignedAttendeeCount());
    }
    refreshAssignDlg();
    m_createSessionDlg->setAttendeeCount(static_cast<int32_t>(m_attendeeItemArray.size()));
}

void VMBOMainDlg::removeUserByInfoArray(const UserInfos& users)
{
    for (const auto& info : users) {
        if (!info)
            continue;
        auto row = poolRowByGUID(info->GUID());
        if (!row)
            continue;
        // The room has to release the row as well as the pool, or the person would still be shown
        // there.
        if (auto room = getSessionItemByAttendeeItem(row.get()))
            room->removeAttendeeItem(row);
        m_attendeeItemArray.erase(std::find(m_attendeeItemArray.begin(), m_attendeeItemArray.end(), row));
    }
    if (m_boStatus == 2) {
        if (auto manager = managers::BOMgr())
            manager->setUnsignedAttendeeCount(m_unsignedSessionItem ? static_cast<int32_t>(m_unsignedSessionItem->attendeeItemArray().size()) : 0);
    }
    m_listView->reLayout();
    // An open exchange popup may now offer someone who has left. If its own participant is still
    // in the pool and a partner remains in another room, the button's action runs again to rebuild
    // the choices; otherwise the popup closes.
    if (m_exchangDlg && m_exchangDlg->isVisible() && m_willExchangeView) {
        const bool stillThere = poolRowByGUID(m_willExchangeView->GUID()) == m_willExchangeView;
        if (stillThere && canShowExchangeDialoue(m_willExchangeView.get()))
            m_willExchangeView->onExchangeButtonClicked();
        else
            m_exchangDlg->orderOut();
    }
    refreshAssignDlg();
    m_createSessionDlg->setAttendeeCount(static_cast<int32_t>(m_attendeeItemArray.size()));
}

void VMBOMainDlg::modifyUserNameByInfoArray(const UserInfos& users)
{
    AttendeeRows changed;
    for (const auto& info : users) {
        if (!info)
            continue;
        auto row = poolRowByGUID(info->GUID());
        if (!row || !row->attendeeInfo())
            continue;
        row->attendeeInfo()->setUserName(info->userName());
        row->sizeToFit();
        if (auto room = getSessionItemByAttendeeItem(row.get())) {
            // Taken out and put back so that the room handles the row afresh under its new name.
            room->removeAttendeeItem(row);
            room->addAttendeeItem(row);
        }
        changed.push_back(std::move(row));
    }
    for (const auto& row : changed) {
        // The row has to be erased first, because insertAttendeeItemIntoArray refuses a GUID that
        // is already present and the row would keep its old position.
        m_attendeeItemArray.erase(std::find(m_attendeeItemArray.begin(), m_attendeeItemArray.end(), row));
        insertAttendeeItemIntoArray(row, m_attendeeItemArray);
    }
    refreshAssignDlg();
}

// ---- Moves and exchanges ----

bool VMBOMainDlg::canShowAssignToDialoue() const { return !m_isCohost && sessionRows().size() >= 2; }

// Counts real rooms only, since "Unassigned" cannot be the target of a move. With one room plus
// "Unassigned" this is false, while canShowAssignToDialoue is true.
bool VMBOMainDlg::canShowMoveToDialoue() const { return !m_isCohost && getSessionCount() >= 2; }

bool VMBOMainDlg::canShowExchangeDialoue(const VMBOAttendeeListItem* row)
{
    if (m_isCohost)
        return false;
    auto own = getSessionItemByAttendeeItem(row);
    // A side effect to be aware of: the row's room is remembered as the parent even when the
    // answer is false.
    m_parentSessionItem = own;
    for (const auto& item : m_listView->itemArray()) {
        auto* other = dynamic_cast<VMBOAttendeeListItem*>(item.get());
        if (!other)
            continue;
        auto room = getSessionItemByAttendeeItem(other);
        // It takes at least one participant in another real room. People under "Unassigned" do not
        // count as partners.
        if (room && room != own && room != m_unsignedSessionItem)
            return true;
    }
    return false;
}

void VMBOMainDlg::showMoveToSessionDialogue(const std::shared_ptr<VMBOAttendeeListItem>& row, const ui::Point& tip, float buttonLength)
{
    // The row's room is kept here and the row itself below, because onAttendeeMoved is told only
    // the target and takes both from these members.
    m_parentSessionItem = getSessionItemByAttendeeItem(row.get());
    VMBOMoveToDlg::Rooms offered;
    for (const auto& room : sessionRows())
        if (room != m_parentSessionItem && room != m_unsignedSessionItem)
            offered.push_back(room);
    if (m_moveToDlg) {
        m_moveToDlg->setSessionData(tip, buttonLength, frame(), offered);
        m_moveToDlg->makeKeyAndOrderFront();
        m_moveToDlg->makeFirstResponder(nullptr);
    }
    m_willMoveView = row;
}

void VMBOMainDlg::showExchangeSessionDialogue(const std::shared_ptr<VMBOAttendeeListItem>& row, const ui::Point& tip, float buttonLength)
{
    m_parentSessionItem = getSessionItemByAttendeeItem(row.get());
    VMBOExchangeDlg::Rows offered;
    for (const auto& room : sessionRows()) {
        if (room == m_parentSessionItem || room->attendeeItemArray().empty())
            continue;
        // A flat list in which each room is followed by its members. With B holding two people and
        // C empty, the popup gets B and its two members, and nothing for C.
        offered.push_back(room);
        for (const auto& member : room->attendeeItemArray())
            offered.push_back(member);
    }
    if (m_exchangDlg) {
        m_exchangDlg->setSessionData(tip, buttonLength, frame(), offered);
        m_exchangDlg->makeKeyAndOrderFront();
        m_exchangDlg->makeFirstResponder(nullptr);
    }
    m_willExchangeView = row;
}

void VMBOMainDlg::moveRow(const std::shared_ptr<VMBOAttendeeListItem>& row, VMBOSessionListItem& from, VMBOSessionListItem& to)
{
    // Removed before it is added, so the row is never in two rooms at once, which would make the
    // lookup by row ambiguous. The caller lays out the list afterwards.
    from.removeAttendeeItem(row);
    to.addAttendeeItem(row);
}

void VMBOMainDlg::onAttendeeMoved(const std::shared_ptr<VMBOSessionListItem>& target)
{
    // Local copies keep the row and its room alive to the end of the method, whatever happens to
    // the members in between.
    const auto row = m_willMoveView;
    const auto parent = m_parentSessionItem;
    if (row) {
        row->setIsSelected(false);
        row->setNeedsDisplay(true);
    }
    if (target && parent && row) {
        auto manager = managers::BOMgr();
        if (row->boStatus() == 5) {
            // The row gives up status 5 and takes the status of the rooms, so that later calls to
            // setBoStatus reach it again.
            row->setBoStatus(m_boStatus);
            if (m_boStatus == 2 && manager) {
                manager->UpdateUnassignedUserToThisBO(target->sessionBID(), row->GUID());
                // The row is still in its old room at this point, so one is subtracted: four
                // members are reported as 3.
                manager->setUnsignedAttendeeCount(static_cast<int32_t>(parent->attendeeItemArray().size()) - 1);
            }
            moveRow(row, *parent, *target);
        } else if (m_boStatus == 2) {
            if (manager)
                manager->SwitchAssignedUserToThisBO(target->sessionBID(), row->GUID());
            // A participant inside a room moves when the room's user list
            // reports it.
            if (row->boUserAction() == 0 || row->boUserAction() == 3)
                row->setIsInSwitching(true);
            else
                moveRow(row, *parent, *target);
        } else {
            // While the rooms are not open, the move is local. onStartButtonClicked later sends
            // the resulting member lists to the manager.
            moveRow(row, *parent, *target);
        }
        m_listView->reLayout();
    }
    // Cleared even when nothing was moved, so that a later choice cannot act on an old row or
    // room.
    m_parentSessionItem.reset();
    m_willMoveView.reset();
}

void VMBOMainDlg::onAttendeeExchanged(const std::shared_ptr<VMBOAttendeeListItem>& other, const std::shared_ptr<VMBOSessionListItem>& parent)
{
    const auto row = m_willExchangeView;
    if (row) {
        row->setIsSelected(false);
        row->setNeedsDisplay(true);
    }
    if (m_parentSessionItem && other && parent && row) {
        // Each row goes to the other's room. The remembered parent is needed for both moves, so it
        // is cleared only after them, and one layout covers the two.
        moveRow(row, *m_parentSessionItem, *parent);
        moveRow(other, *parent, *m_parentSessionItem);
        m_listView->reLayout();
    }
    m_parentSessionItem.reset();
    m_willExchangeView.reset();
}
