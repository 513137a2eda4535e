/*
 * Runs the panel's search: typed text becomes a list of contact and chat rows under titles, which
 * the keyboard and mouse can open. Local matches are built first, and longer keys also go to the
 * directory, whose answer comes back through addSearchResultFromWeb and is merged into the same
 * list. m_searchItems backs the table row for row, so a change to it has to be followed by a table
 * or row reload. The order is the Contacts title, contacts, the Chats title, chats; a lone title
 * row stands for "no results" or a pending answer. Later methods depend on that order to find
 * insertion points and to skip the title at row 0.
 */
#include "chatwindows/imcontent/IMSearchResults.h"

#include <algorithm>

#include "VCommonUI/VMTableViewAdditions.h"
#include "VCommonUI/VPBundleHelper.h"
#include "chatlists/VMChatContactsRows.h"
#include "chatwindows/VMChatCreateGroupWindowController.h"
#include "chatwindows/VMPTAddBuddyWindowController.h"
#include "chatwindows/VMPTIMContentViewController.h"
#include "chatwindows/imcontent/IMChatsList.h"
#include "chatwindows/imcontent/IMContentAccess.h"
#include "core/PTManagers.h"
#include "core/VMMessageSessionAdapter.h"
#include "messaging/VMChatContactItemInfo.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VMChatSearchTitleInfo.h"
#include "messaging/VMChatsItemInfo.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VMSessionGroupAdapter.h"
#include "messaging/VPFriend.h"
#include "ui/IndexSet.h"
#include "ui/TabView.h"

namespace imcontent {

namespace {

std::shared_ptr<VMChatSearchTitleInfo> searchResultsTitle(bool isContacts, std::optional<std::string> title)
{
    auto info = VMChatSearchTitleInfo::init();
    info->setIsContacts(isContacts);
    info->setTitle(std::move(title));
    return info;
}

// A missing JID on either side never matches, so two records that both lack one are not taken for
// the same contact.
bool searchResultsSameJID(const IMSearchResults::FriendRef& info, const std::optional<std::string>& jid)
{
    return info && info->JID() && jid && *info->JID() == *jid;
}

} // namespace

IMSearchResults::IMSearchResults(VMPTIMContentViewController& panel)
    : m_panel(panel)
{
}

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx. An accented
// letter stored as 0xC3 0xA9 counts as one, because 0xA9 & 0xC0 is 0x80. Key lengths are thus
// compared in characters, not bytes.
size_t IMSearchResults::characterCount(std::string_view text)
{
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Title rows have no friend and give null, which is how clicked tells them from rows that can be
// opened.
IMSearchResults::FriendRef IMSearchResults::friendOfItem(const Item& item)
{
    if (auto contact = std::dynamic_pointer_cast<VMChatContactItemInfo>(item))
        return contact->friendInfo();
    if (auto chats = std::dynamic_pointer_cast<VMChatsItemInfo>(item))
        return chats->friendInfo();
    return nullptr;
}

bool IMSearchResults::resultsShown() const
{
    auto tabs = m_panel.mainTabView();
    auto selected = tabs ? tabs->selectedTabViewItem() : nullptr;
    return selected && tabs->indexOfTabViewItem(selected.get()) == VMPTIMContentViewController::kSearchTab;
}

// ---- Building the rows ----

void IMSearchResults::controlTextDidChange(const std::string& text)
{
    auto tabs = m_panel.mainTabView();
    if (text.empty()) {
        // Clearing the text only switches tabs; the old rows stay in m_searchItems until the next
        // search rebuilds them.
        if (tabs)
            tabs->selectTabViewItemAtIndex(VMPTIMContentViewController::kListsTab);
    } else {
        if (tabs && !resultsShown())
            tabs->selectTabViewItemAtIndex(VMPTIMContentViewController::kSearchTab);
        calculateRearchResultForString(text);
        reloadTable();
        selectFirstSearchResult();
        // The directory is asked after the local rows are in place, because its answer is merged
        // into them.
        if (characterCount(text) >= kDirectoryKeyLength)
            if (VMMessengerAdapter* im = messenger())
                im->searchBuddyByKey(text);
    }
    m_panel.tryToUpdateVisableBuddiesVCard();
}

void IMSearchResults::calculateRearchResultForString(const std::string& key)
{
    // The selection is dropped and the emptied table reloaded before matching begins, so the table
    // does not go on counting rows that m_searchItems no longer holds.
    if (auto table = m_panel.searchResultView())
        table->deselectAll();
    m_searchItems.clear();
    reloadTable();
    VMMessengerAdapter* im = messenger();
    if (!im)
        return;
    const bool shortKey = characterCount(key) < kDirectoryKeyLength;
    size_t contacts = 0;
    for (const auto& info : im->getMatchedFriendsByKey(key).value_or(FriendList {})) {
        if (!info)
            continue;
        auto item = VMChatContactItemInfo::init();
        item->setFriendInfo(info);
        m_searchItems.push_back(item);
        // The limit applies to short keys only; a longer key lists every local match.
        if (++contacts == kShortKeyContacts && shortKey)
            break;
    }
    // The title goes in after the loop because it is wanted only when at least one contact was
    // added.
    if (contacts > 0)
        m_searchItems.insert(m_searchItems.begin(), searchResultsTitle(true, VPBundleHelper::localizedString("Contacts")));
    size_t chats = 0;
    for (const auto& group : im->getMatchedGroupsByKey(key).value_or(FriendList {})) {
        if (!group || !group->JID())
            continue;
        const auto& rows = m_panel.chats().rows();
        // A chat already in the chats list shares its row object with the results, so both show
        // the same state. Otherwise a row is built from the session, its unread count being the
        // unread and marked-unread messages together.
        if (const long index = m_panel.chats().indexOfJID(*group->JID()); index >= 0) {
            m_searchItems.push_back(rows[static_cast<size_t>(index)]);
        } else {
            auto row = VMChatsItemInfo::init();
            row->setFriendInfo(group);
            row->setIsGroup(true);
            if (auto session = im->getSessionByID(group->JID())) {
                row->setUnreadCount(static_cast<int64_t>(session->getUnreadMessageCount() + session->getMarkedUnreadMsgCount()));
                if (auto sessionGroup = session->getSessionGroup())
                    row->setIsE2E(sessionGroup->isForceE2E());
            }
            m_searchItems.push_back(row);
        }
        ++chats;
    }
    // With three contacts the Contacts title is at 0 and the contacts at 1 to 3, so this title
    // goes to 4. Without contacts it goes to 0.
    if (chats > 0)
        m_searchItems.insert(m_searchItems.begin() + static_cast<long>(contacts > 0 ? contacts + 1 : 0),
                             searchResultsTitle(false, VPBundleHelper::localizedString("Chats")));
    if (!m_searchItems.empty())
        return;
    auto lone = searchResultsTitle(false, std::nullopt);
    // A short key gets no directory request, so "No results" is final. A longer one shows an
    // untitled animated row until the answer arrives.
    if (shortKey)
        lone->setTitle(VPBundleHelper::localizedString("No results"));
    else
        lone->setHasAnimation(true);
    m_searchItems.push_back(lone);
}

// ---- Directory results ----

void IMSearchResults::addSearchResultFromWeb(const FriendList& results, const std::string& key)
{
    if (auto chat = ptmanagers::chatMgr())
        chat->addSearchResultFromWeb(results, key);
    if (auto* addBuddy = m_panel.addBuddyWindow())
        addBuddy->onSearchByKeyBack(key, results);
    if (results.empty()) {
        // An empty answer matters only when the list is a lone title, the sign that there were no
        // local matches. Local rows are otherwise left as they are.
        auto lone = m_searchItems.size() == 1 ? std::dynamic_pointer_cast<VMChatSearchTitleInfo>(m_searchItems[0]) : nullptr;
        if (lone) {
            lone->setIsContacts(true);
            lone->setTitle(VPBundleHelper::localizedString("No results"));
            reloadTable();
        }
        return;
    }
    for (auto* window : m_panel.visibleGroupWindows())
        window->addSearchResultFromWeb(results, key);
    auto field = m_panel.searchField();
    // An answer for text that has since changed is dropped: results for "ann" are not merged once
    // the field reads "anna".
    if (!field || field->stringValue().empty() || field->stringValue() != key)
        return;
    auto table = m_panel.searchResultView();
    const long selected = table ? table->selectedRow() : -1;
    // The item is remembered rather than its row number, because the insertions below shift the
    // rows.
    const Item remembered = selected >= 0 && selected < static_cast<long>(m_searchItems.size())
        ? m_searchItems[static_cast<size_t>(selected)]
        : nullptr;
    // A lone title means nothing matched locally, so that row is reused as the Contacts title
    // instead of adding another.
    if (m_searchItems.size() == 1) {
        auto lone = std::dynamic_pointer_cast<VMChatSearchTitleInfo>(m_searchItems[0]);
        if (!lone)
            return;
        lone->setIsContacts(true);
        lone->setTitle(VPBundleHelper::localizedString("Contacts"));
    } else if (!hasContactsSearchResult()) {
        insertContactsTitle(0);
    }
    // Prefers the JID in the panel's own record and falls back to getMyJID, so that the user can
    // be kept out of the results.
    const std::string me = m_panel.myInfo() && m_panel.myInfo()->JID() ? *m_panel.myInfo()->JID() : m_panel.getMyJID();
    for (const auto& info : results) {
        if (!info || isFriendInSearchContacts(info) || info->JID().value_or("") == me)
            continue;
        auto item = VMChatContactItemInfo::init();
        item->setFriendInfo(info);
        // Each contact goes right after the last one. From [Contacts, Chats, g], the first result
        // lands at 1, the next at 2, and the chats move down. Searching again for each insertion
        // also lets the duplicate check see results added earlier in this loop.
        m_searchItems.insert(m_searchItems.begin() + getLastContactIndexFromSearchArray() + 1, item);
    }
    reloadTable();
    if (remembered) {
        const auto it = std::find(m_searchItems.begin(), m_searchItems.end(), remembered);
        if (it != m_searchItems.end())
            selectRow(static_cast<long>(it - m_searchItems.begin()));
    } else if (m_searchItems.size() >= 2) {
        // Row 0 is a title, so the first row that can be opened is 1.
        selectRow(1);
    }
}

void IMSearchResults::insertContactsTitle(size_t index)
{
    m_searchItems.insert(m_searchItems.begin() + static_cast<long>(index),
                         searchResultsTitle(true, VPBundleHelper::localizedString("Contacts")));
}

// The search stops at the first title that is not for contacts, since contacts stand before the
// chats.
bool IMSearchResults::hasContactsSearchResult() const
{
    for (const auto& item : m_searchItems) {
        if (std::dynamic_pointer_cast<VMChatContactItemInfo>(item))
            return true;
        auto title = std::dynamic_pointer_cast<VMChatSearchTitleInfo>(item);
        if (title && !title->isContacts())
            return false;
    }
    return false;
}

// Gives 0 when there are no contacts, which is the same as naming the Contacts title as the last
// one. Callers that insert after the result therefore need that title at row 0.
long IMSearchResults::getLastContactIndexFromSearchArray() const
{
    long last = 0;
    for (size_t i = 0; i < m_searchItems.size(); ++i)
        if (std::dynamic_pointer_cast<VMChatContactItemInfo>(m_searchItems[i]))
            last = static_cast<long>(i);
    return last;
}

// A record without a JID can't be recognised as a duplicate and counts as not present.
bool IMSearchResults::isFriendInSearchContacts(const FriendRef& info) const
{
    if (!info || !info->JID() || info->JID()->empty())
        return false;
    return std::any_of(m_searchItems.begin(), m_searchItems.end(), [&info](const Item& item) {
        auto contact = std::dynamic_pointer_cast<VMChatContactItemInfo>(item);
        return contact && searchResultsSameJID(contact->friendInfo(), info->JID());
    });
}

// ---- Keeping rows current ----

void IMSearchResults::updateSearchResult()
{
    for (auto* window : m_panel.visibleGroupWindows())
        window->updateSearchResult();
    VMMessengerAdapter* im = messenger();
    if (!im || !m_panel.searchFieldHasText() || m_searchItems.empty())
        return;
    for (size_t i = 0; i < m_searchItems.size(); ++i) {
        auto contact = std::dynamic_pointer_cast<VMChatContactItemInfo>(m_searchItems[i]);
        auto chats = std::dynamic_pointer_cast<VMChatsItemInfo>(m_searchItems[i]);
        // Group chats are passed over because their record is not a buddy's;
        // updateSearchResultWithFriendInfo and updateSearchResultWithChatsInfo refresh those.
        const FriendRef old = contact ? contact->friendInfo() : (chats && !chats->isGroup() ? chats->friendInfo() : nullptr);
        auto buddy = old ? im->getBuddyByJID(old->JID()) : nullptr;
        auto fresh = buddy ? VPFriend::initWithBuddy(buddy) : nullptr;
        if (!fresh)
            continue;
        // A record was found through one of the two casts, so when contact is null chats is not.
        contact ? contact->setFriendInfo(fresh) : chats->setFriendInfo(fresh);
        reloadRow(static_cast<long>(i));
    }
}

// Updates at most one contact row and one group row with that JID. Contacts come before chats, so
// returning at the group row does not skip a contact.
void IMSearchResults::updateSearchResultWithFriendInfo(const FriendRef& info)
{
    if (!info || !m_panel.searchFieldHasText() || m_searchItems.empty())
        return;
    bool contactTaken = false;
    for (size_t i = 0; i < m_searchItems.size(); ++i) {
        auto contact = std::dynamic_pointer_cast<VMChatContactItemInfo>(m_searchItems[i]);
        if (contact && !contactTaken && searchResultsSameJID(contact->friendInfo(), info->JID())) {
            contact->setFriendInfo(info);
            contactTaken = true;
            reloadRow(static_cast<long>(i));
        }
        auto chats = std::dynamic_pointer_cast<VMChatsItemInfo>(m_searchItems[i]);
        if (chats && chats->isGroup() && searchResultsSameJID(chats->friendInfo(), info->JID())) {
            chats->setFriendInfo(info);
            reloadRow(static_cast<long>(i));
            return;
        }
    }
}

void IMSearchResults::updateSearchResultWithChatsInfo(const std::shared_ptr<VMChatsItemInfo>& row)
{
    if (!row || !m_panel.searchFieldHasText() || m_searchItems.empty())
        return;
    for (size_t i = 0; i < m_searchItems.size(); ++i) {
        auto chats = std::dynamic_pointer_cast<VMChatsItemInfo>(m_searchItems[i]);
        if (chats && chats->isGroup() && row->friendInfo() && searchResultsSameJID(chats->friendInfo(), row->friendInfo()->JID())) {
            // The entered state belongs to the row being replaced and is carried over, or the new
            // row would lose it. From here on the results share the caller's row object.
            row->setIsEntered(chats->isEntered());
            m_searchItems[i] = row;
            reloadRow(static_cast<long>(i));
            return;
        }
    }
}

// ---- Keyboard and clicks ----

bool IMSearchResults::doCommandBySelector(std::string_view selector)
{
    if (selector == "insertNewline:")
        return openSelectedChatWindow();
    if (selector == "moveDown:")
        return selectNextCellOfSearchResult();
    if (selector == "moveUp:")
        return selectPreviewCellOfSearchResult();
    if (selector == "cancelOperation:") {
        m_panel.clearSearch();
        return true;
    }
    return false;
}

void IMSearchResults::selectFirstSearchResult()
{
    auto table = m_panel.searchResultView();
    if (!table)
        return;
    selectFirstRow(*table);
    if (table->selectedRow() > 0)
        table->scrollRowToVisible(table->selectedRow());
}

bool IMSearchResults::selectNextCellOfSearchResult()
{
    auto table = m_panel.searchResultView();
    // A list of one row is just the lone title, so there is nothing to move to and the key is left
    // unhandled.
    if (!table || !resultsShown() || m_searchItems.size() <= 1)
        return false;
    selectNextRow(*table);
    table->scrollRowToVisible(table->selectedRow());
    return true;
}

bool IMSearchResults::selectPreviewCellOfSearchResult()
{
    auto table = m_panel.searchResultView();
    if (!table || !resultsShown() || m_searchItems.size() <= 1)
        return false;
    selectPreviousRow(*table);
    table->scrollRowToVisible(table->selectedRow());
    return true;
}

bool IMSearchResults::openSelectedChatWindow()
{
    // Read before the field and the tabs are touched, since the rest depends on which tab was
    // showing when Return was pressed.
    const bool listsShown = !resultsShown();
    if (auto field = m_panel.searchField())
        field->setStringValue(std::string());
    if (listsShown)
        return true;
    if (auto tabs = m_panel.mainTabView())
        tabs->selectTabViewItemAtIndex(VMPTIMContentViewController::kListsTab);
    // A lone title can't be opened. The field is already cleared and the lists tab selected by
    // now, even though the result is false.
    if (m_searchItems.size() < 2)
        return false;
    auto table = m_panel.searchResultView();
    const long row = table ? table->selectedRow() : -1;
    if (row < 0 || row >= static_cast<long>(m_searchItems.size()))
        return true;
    const Item& item = m_searchItems[static_cast<size_t>(row)];
    if (auto contact = std::dynamic_pointer_cast<VMChatContactItemInfo>(item)) {
        VMMessengerAdapter* im = messenger();
        // A room contact, or any contact while chat is disabled, starts a meeting instead of a
        // chat.
        const bool meetOnly = (contact->friendInfo() && contact->friendInfo()->isVelaRoom()) || (im && im->isIMChatDisabled());
        // The action runs through the row's own view, so nothing opens if the table has no view of
        // this type for the row.
        if (auto view = std::dynamic_pointer_cast<VMChatContactsNormalView>(table->viewAtColumn(0, row, false)))
            meetOnly ? view->meet(&m_panel) : view->chat(&m_panel);
    } else if (auto chats = std::dynamic_pointer_cast<VMChatsItemInfo>(item)) {
        m_panel.openChat(chats->friendInfo());
    }
    return true;
}

// Clicking a title opens nothing but still ends the search; a click outside the rows leaves the
// search as it is.
void IMSearchResults::clicked(long row)
{
    if (row < 0 || row >= static_cast<long>(m_searchItems.size()))
        return;
    if (FriendRef info = friendOfItem(m_searchItems[static_cast<size_t>(row)]))
        m_panel.openChat(info);
    m_panel.clearSearch();
}

// Chat rows and rows out of range share the default height, so a table that asks about a row
// already gone still gets an answer.
double IMSearchResults::heightOfRow(long row) const
{
    if (row < 0 || row >= static_cast<long>(m_searchItems.size()))
        return kOtherHeight;
    const Item& item = m_searchItems[static_cast<size_t>(row)];
    if (std::dynamic_pointer_cast<VMChatContactItemInfo>(item))
        return kContactHeight;
    if (std::dynamic_pointer_cast<VMChatSearchTitleInfo>(item))
        return kTitleHeight;
    return kOtherHeight;
}

void IMSearchResults::reloadTable()
{
    if (auto table = m_panel.searchResultView())
        table->reloadData();
}

void IMSearchResults::reloadRow(long row)
{
    // m_searchItems can be ahead of the table between a change and its reload, so a row the table
    // doesn't know yet is skipped.
    if (auto table = m_panel.searchResultView(); table && row < table->numberOfRows())
        table->reloadDataForRowIndexes(ui::IndexSet { row }, ui::IndexSet { 0 });
}

void IMSearchResults::selectRow(long row)
{
    if (auto table = m_panel.searchResultView())
        table->selectRowIndexes(ui::IndexSet { row }, false);
}

} // namespace imcontent
