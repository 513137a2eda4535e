// The create-group window's search: local matches, the directory search for
// longer texts, the keyboard in the search field, and contact updates.
#include "chatwindows/VMChatCreateGroupWindowController.h"

#include <algorithm>

#include "VCommonUI/VMMaxLengthTextField.h"
#include "base/RunLoop.h"
#include "base/Strings.h"
#include "chatlists/VMChatGroupEditNormalView.h"
#include "chatwindows/VMPTUserTableView.h"
#include "chatwindows/imcontent/IMContentAccess.h"
#include "core/VMBuddyAdapter.h"
#include "messaging/VMChatContactItemInfo.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VPFriend.h"


namespace {

// Scheduling and cancelling have to use this same key with the same empty value, or a waiting
// search would not be found and replaced.
constexpr const char* kGroupSearchStartSearchKey = "startSearch";
constexpr double kGroupSearchSearchDelay = 0.5;
constexpr double kGroupSearchPresenceDelay = 0.5;
// Counted in UTF-16 units. "ab" (2) gets capped local matches only; "abc" (3) gets uncapped local
// matches and a delayed directory search.
constexpr uint64_t kGroupSearchDirectoryKeyLength = 3;
// Short texts list this many local matches at most.
constexpr size_t kGroupSearchMostShortKeyResults = 101;

// A missing item, friend or JID gives an empty string, so callers can compare without null checks.
// Two entries without a JID therefore compare as equal.
std::string groupSearchJidOf(const VMChatCreateGroupWindowController::Item& item)
{
    return item && item->friendInfo() ? item->friendInfo()->JID().value_or("") : std::string();
}

// At most 256 characters, without the white space and newlines it starts with.
std::string groupSearchCleanedSearchText(std::string text)
{
    constexpr uint64_t most = VMChatCreateGroupWindowController::kMostNameLength;
    // The limit is in UTF-16 units but the string holds UTF-8, so the limit is converted to a byte
    // offset before the cut. Cutting comes before trimming: 300 units starting with two spaces
    // become 256, then 254.
    if (base::utf16Length(text) > most)
        text.resize(base::utf8OffsetFromUtf16(text, most));
    return base::stringByTrimmingLeadingCharactersInSet(text, base::CharacterSet::whitespaceAndNewlineCharacterSet());
}

} // namespace

// Handles the name field as well as the search field, as both have this controller as delegate.
// Both texts are cleaned; only the search field goes on to change the results.
void VMChatCreateGroupWindowController::controlTextDidChange(ui::TextField& field)
{
    const std::string text = groupSearchCleanedSearchText(field.stringValue());
    // Written back only when cleaning changed something, so ordinary typing leaves the field's
    // content alone.
    if (text != field.stringValue())
        field.setStringValue(text);
    if (&field != m_searchField.get())
        return;
    if (text.empty()) {
        m_isSearching = false;
    } else {
        m_isSearching = true;
        calculateRearchResultForString(text);
        auto* loop = base::RunLoop::main();
        if (base::utf16Length(text) >= kGroupSearchDirectoryKeyLength) {
            // Each keystroke drops the waiting search and starts the half second again, so the
            // directory is asked once typing pauses and not for each letter.
            loop->cancelPerforms(target(), kGroupSearchStartSearchKey, base::Value());
            loop->performAfterDelay(std::weak_ptr<const void>(weak_from_this()), kGroupSearchStartSearchKey, base::Value(), kGroupSearchSearchDelay,
                                    [this] { startSearch(); });
        }
        schedulePresence(m_allUsersView, kGroupSearchPresenceDelay);
    }
    m_allUsersView->reloadData();
}

// Rebuilds the results from local matches alone and does not redraw; controlTextDidChange()
// reloads the table afterwards.
void VMChatCreateGroupWindowController::calculateRearchResultForString(const std::string& key)
{
    m_searchContacts.clear();
    VMMessengerAdapter* im = imcontent::messenger();
    auto matched = im ? im->getMatchedFriendsByKey(key) : std::nullopt;
    const bool shortKey = base::utf16Length(key) < kGroupSearchDirectoryKeyLength;
    for (const auto& person : matched.value_or(FriendList {})) {
        // The messenger needs no null check inside the loop: without one, the matched list is
        // empty and the body does not run.
        if (!person || person->isRobot() || im->isVelaRoomContact(person->JID()))
            continue;
        // The status comes from the member list, so a person who was already added shows up as
        // checked in the results.
        auto item = makeItem(person, getUserCheckStatus(person->JID().value_or("")), false);
        // Only the first accepted result is marked as entered, which lets Return act on it without
        // any arrow key.
        item->setIsEntered(m_searchContacts.empty());
        m_searchContacts.push_back(item);
        // Tested after the push, so a short text stops at exactly 101 accepted results; skipped
        // robots and rooms do not count.
        if (shortKey && m_searchContacts.size() == kGroupSearchMostShortKeyResults)
            break;
    }
}

// The creator and the m_groupId entry are fixed and can't be toggled. Others take the status of
// their entry in the member list, or unchecked if they have none.
uint64_t VMChatCreateGroupWindowController::getUserCheckStatus(const std::string& jid) const
{
    if (jid == m_creatorId || jid == m_groupId)
        return kFixed;
    auto member = std::find_if(m_listContacts.begin(), m_listContacts.end(), [&](const Item& item) { return groupSearchJidOf(item) == jid; });
    return member != m_listContacts.end() ? (*member)->status() : kUnchecked;
}

// Reads the field when the delay ends, not when the search was scheduled, so the latest text is
// sent.
void VMChatCreateGroupWindowController::startSearch()
{
    if (VMMessengerAdapter* im = imcontent::messenger())
        im->searchBuddyByKey(m_searchField->stringValue());
}

void VMChatCreateGroupWindowController::addSearchResultFromWeb(const FriendList& rows, const std::string& key)
{
    const std::string text = m_searchField->stringValue();
    // Drops an answer that no longer fits the field: rows for "abc" arriving once the field says
    // "abcd" are ignored.
    if (key.empty() || rows.empty() || text.empty() || text != key)
        return;
    VMMessengerAdapter* im = imcontent::messenger();
    for (const auto& person : rows) {
        const std::string jid = person ? person->JID().value_or("") : std::string();
        // Checked against the list while it grows, so a person found locally and a person repeated
        // within the rows are both added once. The JID is already safe to use for a null person,
        // being empty.
        const bool known = std::any_of(m_searchContacts.begin(), m_searchContacts.end(), [&](const Item& item) { return groupSearchJidOf(item) == jid; });
        if (!person || person->isRobot() || known || jid == myJID() || (im && im->isVelaRoomContact(jid)))
            continue;
        m_searchContacts.push_back(makeItem(person, getUserCheckStatus(jid), false));
    }
    if (!m_searchContacts.empty())
        m_searchContacts.front()->setIsEntered(true);
    m_allUsersView->reloadData();
}

// ---- Keyboard in the search field ----

bool VMChatCreateGroupWindowController::doCommandBySelector(ui::TextField& field, std::string_view selector)
{
    // Return toggles the entered result. The true result tells the field that the command was
    // dealt with here.
    if (selector == "insertNewline:" && &field == m_searchField.get()) {
        changeCheckStatusOnSelectedCell();
        return true;
    }
    if ((selector == "moveDown:" || selector == "moveUp:") && &field == m_searchField.get()) {
        moveEntered(selector == "moveDown:");
        return true;
    }
    if (selector != "cancelOperation:")
        return false;
    // Escape works in two steps in the search field: the first press clears the text and ends the
    // search, the next one closes the window. In the name field it closes at once.
    if (&field == m_searchField.get() && !field.stringValue().empty()) {
        field.setStringValue("");
        endSearching();
        m_allUsersView->reloadData();
    } else {
        close();
    }
    return true;
}

void VMChatCreateGroupWindowController::changeCheckStatusOnSelectedCell()
{
    if (!m_isSearching)
        return;
    auto entered = std::find_if(m_searchContacts.begin(), m_searchContacts.end(), [](const Item& item) { return item->isEntered(); });
    // Without an entered result, or on a fixed person, Return leaves text and results as they are.
    if (entered == m_searchContacts.end() || (*entered)->status() == kFixed)
        return;
    // Copied out of the list, so the steps below don't depend on an iterator into
    // m_searchContacts.
    const Item item = *entered;
    if (item->status() == kChecked)
        removeGroupUser(item->friendInfo()->JID());
    else
        addGroupUser(item->friendInfo(), false);
    checkButtonStatus();
    const std::string jid = groupSearchJidOf(item);
    // Results are made anew for each search, so the person's entry in the full list has to be
    // flipped separately; otherwise the old check mark would show once the search ends.
    auto candidate = std::find_if(m_allContacts.begin(), m_allContacts.end(), [&](const Item& each) { return groupSearchJidOf(each) == jid; });
    if (candidate != m_allContacts.end())
        (*candidate)->setStatus((*candidate)->status() == kChecked ? kUnchecked : kChecked);
    m_searchField->setStringValue("");
    endSearching();
    m_allUsersView->reloadData();
}

// Leaves the field's text and the table alone; the callers here clear the text before it and
// reload afterwards.
void VMChatCreateGroupWindowController::endSearching()
{
    m_isSearching = false;
    m_searchContacts.clear();
}

// Down from none enters the first result, Up the last; neither moves past an end.
void VMChatCreateGroupWindowController::moveEntered(bool down)
{
    if (!m_isSearching || m_searchContacts.empty())
        return;
    auto entered = std::find_if(m_searchContacts.begin(), m_searchContacts.end(), [](const Item& item) { return item->isEntered(); });
    const long count = static_cast<long>(m_searchContacts.size());
    long next;
    if (entered == m_searchContacts.end())
        next = down ? 0 : count - 1;
    else
        next = static_cast<long>(entered - m_searchContacts.begin()) + (down ? 1 : -1);
    // Tested before the old mark is removed, so the current row stays entered at an end. With 3
    // results, Down from index 2 gives 3 and nothing changes.
    if (next < 0 || next >= count)
        return;
    if (entered != m_searchContacts.end())
        (*entered)->setIsEntered(false);
    m_searchContacts[static_cast<size_t>(next)]->setIsEntered(true);
    if (auto view = std::dynamic_pointer_cast<VMChatGroupEditNormalView>(m_allUsersView->viewAtColumn(0, next, false)))
        view->enteredView();
}

// ---- Contact updates forwarded by the panel ----

void VMChatCreateGroupWindowController::updateSearchResult()
{
    VMMessengerAdapter* im = imcontent::messenger();
    if (m_searchField->stringValue().empty() || !im)
        return;
    // Swaps the friend info inside the existing items, which keeps their check and entered marks.
    // A person the messenger doesn't know keeps the old info.
    for (const auto& item : m_searchContacts)
        if (auto buddy = im->getBuddyByJID(groupSearchJidOf(item)))
            item->setFriendInfo(VPFriend::initWithBuddy(buddy));
    m_allUsersView->reloadData();
}

void VMChatCreateGroupWindowController::updateUser(const FriendRef& user)
{
    if (!user || !user->JID())
        return;
    // The same person can be in several lists under separate items, so each list is searched by
    // itself. A null table updates the item without redrawing a row.
    auto replace = [&](Items& items, ui::TableView* table) {
        auto found = std::find_if(items.begin(), items.end(), [&](const Item& item) { return groupSearchJidOf(item) == *user->JID(); });
        if (found == items.end())
            return;
        (*found)->setFriendInfo(user);
        if (table)
            refreshRow(*table, static_cast<long>(found - items.begin()));
    };
    replace(m_listContacts, m_groupUsersView.get());
    // During a search this table shows the results, so a row index from m_allContacts would
    // refresh the wrong row.
    replace(m_allContacts, m_isSearching ? nullptr : m_allUsersView.get());
    if (m_isSearching)
        replace(m_searchContacts, m_allUsersView.get());
}

void VMChatCreateGroupWindowController::updateAllContactsPresence()
{
    VMMessengerAdapter* im = imcontent::messenger();
    if (!im)
        return;
    // Copies the messenger's current state into the friend info; someone it has no buddy for keeps
    // the last known state.
    auto copyPresence = [im](const Item& item) {
        auto buddy = im->getBuddyByJID(groupSearchJidOf(item));
        if (!buddy)
            return;
        item->friendInfo()->setPresence(buddy->imPresence);
        item->friendInfo()->setCustomPresence(buddy->imPresenceStatus);
        item->friendInfo()->setIsMobileOnline(buddy->isMobileOnline);
        item->friendInfo()->setIsDesktopOnline(buddy->isDesktopOnline);
    };
    std::for_each(m_allContacts.begin(), m_allContacts.end(), copyPresence);
    if (m_isSearching)
        std::for_each(m_searchContacts.begin(), m_searchContacts.end(), copyPresence);
    // Leaves out the first entry with the user's own JID, so that entry's presence isn't
    // overwritten here.
    bool skippedMyself = false;
    for (const auto& item : m_listContacts) {
        if (!skippedMyself && groupSearchJidOf(item) == myJID()) {
            skippedMyself = true;
            continue;
        }
        copyPresence(item);
    }
    m_allUsersView->reloadData();
    m_groupUsersView->reloadData();
}

void VMChatCreateGroupWindowController::setOnline(bool online)
{
    // Going online requests presence for the visible rows only; going offline needs no request, so
    // it sets every listed item at once.
    if (online) {
        getVisableContactsPresenceForView(*m_groupUsersView);
        getVisableContactsPresenceForView(*m_allUsersView);
        return;
    }
    auto offline = [](const Item& item) { item->friendInfo()->setPresence(0); };
    std::for_each(m_allContacts.begin(), m_allContacts.end(), offline);
    if (m_isSearching)
        std::for_each(m_searchContacts.begin(), m_searchContacts.end(), offline);
    std::for_each(m_listContacts.begin(), m_listContacts.end(), offline);
    m_allUsersView->reloadData();
    m_groupUsersView->reloadData();
}

// Looks at the candidates only, not at the members or the search results.
bool VMChatCreateGroupWindowController::isFriendExist(const std::string& jid) const
{
    return std::any_of(m_allContacts.begin(), m_allContacts.end(), [&](const Item& item) { return groupSearchJidOf(item) == jid; });
}
