#include "chatwindows/sessionsearch/SessionSearchTree.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "base/Strings.h"
#include "core/VMMessageSessionAdapter.h"
#include "messaging/VMChatTabItemInfo.h"
#include "messaging/VMChatTabSearchItemInfo.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VPFriend.h"

namespace chatwindows {

namespace {

std::string searchJidOf(const SessionSearchTree::FriendRef& contact)
{
    return contact ? contact->JID().value_or("") : std::string();
}

std::shared_ptr<VMChatTabItemInfo> searchResultOf(const ui::TreeNodeRef& node)
{
    return node ? node->representedAs<VMChatTabItemInfo>() : nullptr;
}

// 3: a group whose messages must be end-to-end encrypted, 1: a room, 2: any other group.
uint64_t groupTypeOf(VMMessengerAdapter& messenger, const std::string& jid)
{
    auto session = messenger.getSessionByID(jid);
    if (session && session->isForceE2EGroup())
        return 3;
    return session && session->isRoom() ? 1 : 2;
}

} // namespace

SessionSearchTree::SessionSearchTree() { reset(); }

void SessionSearchTree::reset()
{
    m_searchNodes = ui::TreeNode::treeNodeWithRepresentedObject(base::Value(std::string("Search")));
    m_allFoundFriends.clear();
}

bool SessionSearchTree::isResult(const NodeRef& node) { return searchResultOf(node) != nullptr; }

int64_t SessionSearchTree::markerTypeOf(const NodeRef& node)
{
    auto marker = node ? node->representedAs<VMChatTabSearchItemInfo>() : nullptr;
    return marker ? static_cast<int64_t>(marker->type()) : -1;
}

SessionSearchTree::NodeRef SessionSearchTree::markerRow(uint64_t type)
{
    auto marker = VMChatTabSearchItemInfo::init();
    marker->setType(type);
    return ui::TreeNode::treeNodeWithRepresentedObject(base::Value(marker));
}

SessionSearchTree::NodeRef SessionSearchTree::contactRow(const FriendRef& contact) const
{
    auto item = VMChatTabItemInfo::init();
    item->setFriendInfo(contact);
    item->setSessionID(searchJidOf(contact));
    item->setTabType(kResultTabType);
    item->setGroupType(0);
    item->setIsDisableFileTransfer(m_isFileTransferDisabled);
    return ui::TreeNode::treeNodeWithRepresentedObject(base::Value(item));
}

SessionSearchTree::NodeRef SessionSearchTree::groupRow(const FriendRef& group, VMMessengerAdapter& messenger) const
{
    auto node = contactRow(group);
    searchResultOf(node)->setGroupType(groupTypeOf(messenger, searchJidOf(group)));
    return node;
}

void SessionSearchTree::insertAt(const NodeRef& node, size_t index)
{
    m_searchNodes->insertChild(node, std::min(index, rowCount()));
}

void SessionSearchTree::calculate(const std::string& key, const std::string& fieldText, VMMessengerAdapter* messenger)
{
    reset();
    if (!messenger)
        return;
    const auto groups = messenger->getMatchedGroupsByKey(key).value_or(FriendList {});
    const auto contacts = messenger->getMatchedFriendsByKey(key).value_or(FriendList {});
    size_t contactRows = 0;
    for (const auto& contact : contacts) {
        if (!contact || messenger->isVelaRoomContact(contact->JID()))
            continue;
        m_allFoundFriends.push_back(contact);
        if (contactRows < kContactRowsShown) {
            m_searchNodes->appendChild(contactRow(contact));
            ++contactRows;
        }
    }
    if (base::utf16Length(fieldText) >= kServerKeyLength)
        m_searchNodes->appendChild(markerRow(kInProgress));
    if (rowCount() > 0)
        insertAt(markerRow(kContactsHeader), 0);
    bool groupsHeaded = false;
    for (const auto& group : groups) {
        if (!group)
            continue;
        if (!std::exchange(groupsHeaded, true))
            m_searchNodes->appendChild(markerRow(kGroupsHeader));
        m_searchNodes->appendChild(groupRow(group, *messenger));
    }
    if (rowCount() == 0)
        m_searchNodes->appendChild(markerRow(kNoResults));
    selectFirstSearchUser();
}

void SessionSearchTree::selectFirstSearchUser()
{
    for (const auto& row : m_searchNodes->childNodes())
        if (auto item = searchResultOf(row)) {
            item->setIsSelected(true);
            return;
        }
}

void SessionSearchTree::removeFirstMarker(uint64_t type)
{
    for (size_t i = 0; i < rowCount(); ++i)
        if (markerTypeOf(m_searchNodes->childAt(i)) == static_cast<int64_t>(type)) {
            m_searchNodes->removeChildAtIndex(i);
            return;
        }
}

void SessionSearchTree::offerViewMore()
{
    if (m_allFoundFriends.size() > kContactRowsShown && rowCount() > kContactRowsShown)
        insertAt(markerRow(kViewMore), kViewMoreIndex);
}

bool SessionSearchTree::merge(const FriendList& results, const std::string& myJID, VMMessengerAdapter* messenger)
{
    const size_t oldCount = m_allFoundFriends.size();
    removeFirstMarker(kInProgress);
    if (results.empty())
        return mergeEmptyAnswer();
    if (!appendNewContacts(results, myJID, messenger)) {
        offerViewMore();
        return true;
    }
    sortFoundFriends(messenger);
    if (rowCount() < 1)
        return false;
    placeFoundFriends(oldCount);
    return true;
}

// With one row left it can only be the contacts header of nothing found:
// it becomes "No results".
bool SessionSearchTree::mergeEmptyAnswer()
{
    if (rowCount() == 1) {
        auto marker = m_searchNodes->childAt(0)->representedAs<VMChatTabSearchItemInfo>();
        if (!marker)
            return false;
        marker->setType(kNoResults);
        return true;
    }
    offerViewMore();
    if (m_allFoundFriends.empty() && rowCount() > 0)
        m_searchNodes->removeChildAtIndex(0);
    return true;
}

bool SessionSearchTree::appendNewContacts(const FriendList& results, const std::string& myJID,
                                          VMMessengerAdapter* messenger)
{
    bool appended = false;
    for (const auto& result : results) {
        const std::string jid = searchJidOf(result);
        if (!result || jid == myJID || (messenger && messenger->isVelaRoomContact(jid)))
            continue;
        if (std::ranges::any_of(m_allFoundFriends, [&](const FriendRef& kept) { return searchJidOf(kept) == jid; }))
            continue;
        m_allFoundFriends.push_back(result);
        appended = true;
    }
    return appended;
}

// In the messenger's order (newest conversation first); contacts the
// messenger leaves out of its order drop out.
void SessionSearchTree::sortFoundFriends(VMMessengerAdapter* messenger)
{
    if (!messenger)
        return;
    std::vector<std::string> jids;
    for (const auto& contact : m_allFoundFriends)
        jids.push_back(searchJidOf(contact));
    const auto sorted = messenger->sortBudddies(jids, true);
    if (!sorted || sorted->empty())
        return;
    FriendList ordered;
    for (const auto& entry : *sorted) {
        const std::string jid = std::holds_alternative<std::string>(entry) ? std::get<std::string>(entry)
                                                                           : searchJidOf(std::get<FriendRef>(entry));
        auto found = std::ranges::find_if(m_allFoundFriends, [&](const FriendRef& kept) { return searchJidOf(kept) == jid; });
        if (found != m_allFoundFriends.end())
            ordered.push_back(*found);
    }
    m_allFoundFriends = std::move(ordered);
}

// The first rows after the header follow the sorted contacts: rows that
// existed show the contact of their place, new contacts get new rows, and
// the ninth contact is where "View More" goes instead.
void SessionSearchTree::placeFoundFriends(size_t oldCount)
{
    size_t rows = rowCount();
    for (size_t k = 0; k < m_allFoundFriends.size() && k < rows; ++k) {
        if (k == kContactRowsShown) {
            insertAt(markerRow(kViewMore), kViewMoreIndex);
            return;
        }
        if (k < oldCount) {
            if (auto item = searchResultOf(m_searchNodes->childAt(k + 1)))
                item->setFriendInfo(m_allFoundFriends[k]);
            continue;
        }
        insertAt(contactRow(m_allFoundFriends[k]), k + 1);
        ++rows;
    }
}

bool SessionSearchTree::viewMore()
{
    if (m_allFoundFriends.size() <= kContactRowsShown || rowCount() <= static_cast<size_t>(kViewMoreIndex))
        return false;
    m_searchNodes->removeChildAtIndex(kViewMoreIndex);
    for (size_t i = kContactRowsShown; i < m_allFoundFriends.size(); ++i)
        insertAt(contactRow(m_allFoundFriends[i]), i + 1);
    return true;
}

void SessionSearchTree::refreshContacts(VMMessengerAdapter& messenger)
{
    for (const auto& row : m_searchNodes->childNodes()) {
        auto item = searchResultOf(row);
        if (!item || item->groupType() != 0)
            continue;
        if (auto buddy = messenger.getBuddyByJID(item->sessionID()))
            item->setFriendInfo(VPFriend::initWithBuddy(buddy));
    }
}

SessionSearchTree::NodeRef SessionSearchTree::selectedResult() const
{
    for (const auto& row : m_searchNodes->childNodes())
        if (auto item = searchResultOf(row); item && item->isSelected())
            return row;
    return nullptr;
}

SessionSearchTree::NodeRef SessionSearchTree::neighbourResult(bool down) const
{
    const auto& rows = m_searchNodes->childNodes();
    const auto selected = selectedResult();
    if (!selected) {
        if (down)
            return nullptr;
        return !rows.empty() && isResult(rows.back()) ? rows.back() : nullptr;
    }
    const auto at = static_cast<long>(std::ranges::find(rows, selected) - rows.begin());
    const long step = down ? 1 : -1;
    for (long i = at + step; i >= 0 && i < static_cast<long>(rows.size()); i += step)
        if (isResult(rows[static_cast<size_t>(i)]))
            return rows[static_cast<size_t>(i)];
    return nullptr;
}

} // namespace chatwindows
