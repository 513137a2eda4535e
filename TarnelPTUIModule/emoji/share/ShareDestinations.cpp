// The destination picker's list: the contacts and group chats that match
// what is typed (or, with nothing typed, the chats of the chat window), each
// part under its header, the delayed directory search and its results.
#include "emoji/VMShareTokenFieldController.h"

#include <algorithm>

#include "core/PTManagers.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "emoji/share/ShareTokenFieldViews.h"
#include "emoji/share/VMHighligtTableView.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VMSessionGroupAdapter.h"
#include "messaging/VPFriend.h"
#include "ui/IndexSet.h"

namespace {

// The end-to-end check's answer that refuses a contact.
constexpr uint32_t kE2ERefused = 2;

VMMessengerAdapter* messenger() { return VPPTAppInterfaceAdapter::sharedMessengerAdapter(); }

size_t characterCount(const std::string& text)
{
    // Counts the bytes that do not continue a UTF-8 character, those not of the form 10xxxxxx.
    // "né" is 6E C3 A9; A9 & C0 is 80 and is skipped, so the count is 2, not 3.
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Makes a header row as a contact without a JID. Lookups by JID or name must therefore leave
// headers out through friendIsDummy.
VMShareTokenFieldController::FriendRef dummyFriendWithName(const char* name)
{
    auto made = VPFriend::init();
    made->setFriendName(std::string(name));
    made->setPresence(1);
    made->setJID(std::nullopt);
    return made;
}

} // namespace

const VMShareTokenFieldController::FriendRef& VMShareTokenFieldController::dummyFriendContacts()
{
    // Made once and then kept, because friendIsDummy compares pointers; a new object for each list
    // would not be recognised.
    if (!m_dummyFriendContacts)
        m_dummyFriendContacts = dummyFriendWithName("#vela#Contacts#vela#");
    return m_dummyFriendContacts;
}

const VMShareTokenFieldController::FriendRef& VMShareTokenFieldController::dummyFriendGroupChats()
{
    if (!m_dummyFriendGroupChats)
        m_dummyFriendGroupChats = dummyFriendWithName("#vela#Groups#vela#");
    return m_dummyFriendGroupChats;
}

// A header is known by identity, never by its name.
bool VMShareTokenFieldController::friendIsDummy(const FriendRef& entry) const
{
    // The null test comes first: a header not made yet is itself null, and a null entry would
    // otherwise equal it.
    return entry && (entry == m_dummyFriendContacts || entry == m_dummyFriendGroupChats);
}

// ---- Building the list ----

void VMShareTokenFieldController::refreshDestinationsBy(const std::string& key)
{
    // The helpers called below use messenger() without a test and rely on this one. Without it the
    // previous list stays.
    if (!messenger())
        return;
    Friends contacts;
    Friends groups;
    if (!key.empty()) {
        contacts = matchedContacts(key);
        groups = matchedGroups(key);
        // The local matches are listed at once, and directory results are added later by
        // addSearchResultFromWeb.
        scheduleWebSearch(key);
    } else {
        chatsDestinations(contacts, groups);
    }
    assemble(contacts, groups);
}

// A meeting-room contact, a blocked one, one the end-to-end check refuses
// and, where asked, a robot cannot be shared with.
bool VMShareTokenFieldController::refusedContact(const FriendRef& entry, bool checkRobot) const
{
    VMMessengerAdapter* im = messenger();
    // A null entry counts as refused, so callers need no test of their own before keeping a
    // contact. The messenger must exist.
    if (!entry || im->isVelaRoomContact(entry->JID()) || im->isUserBlocked(entry->JID()))
        return true;
    if (checkRobot && entry->isRobot())
        return true;
    return im->checkE2EAbility(static_cast<int32_t>(im->getMyE2EOption()), entry->JID()) == kE2ERefused;
}

VMShareTokenFieldController::Friends VMShareTokenFieldController::matchedContacts(const std::string& key) const
{
    Friends kept;
    // No answer from the messenger is treated as an empty list. Robots are refused here, while
    // chatsDestinations lets them through.
    for (const FriendRef& entry : messenger()->getMatchedFriendsByKey(key).value_or(Friends {}))
        if (!refusedContact(entry, true))
            kept.push_back(entry);
    return kept;
}

VMShareTokenFieldController::Friends VMShareTokenFieldController::matchedGroups(const std::string& key) const
{
    VMMessengerAdapter* im = messenger();
    Friends kept;
    for (const FriendRef& entry : im->getMatchedGroupsByKey(key).value_or(Friends {})) {
        if (!entry || im->isVelaRoomContact(entry->JID()))
            continue;
        auto group = im->getGroupByID(entry->JID());
        // Only a group known to force end-to-end encryption is left out; one that the lookup does
        // not find is kept.
        if (!group || !group->isForceE2E())
            kept.push_back(entry);
    }
    return kept;
}

// Every chat of the chat window but the one open; none without the window.
void VMShareTokenFieldController::chatsDestinations(Friends& contacts, Friends& groups) const
{
    auto chats = ptmanagers::chatMgr();
    const auto all = chats ? chats->getAllChats() : std::nullopt;
    VMMessengerAdapter* im = messenger();
    for (const base::Value& chat : all.value_or(base::Array {})) {
        // A value that holds no VPFriend comes out null and is skipped.
        auto entry = chat.objectAs<VPFriend>();
        if (!entry || im->isVelaRoomContact(entry->JID()))
            continue;
        // Groups are judged by their encryption setting alone, and the other chats go through
        // refusedContact without the robot test. Both parts keep the order of the chat list.
        if (friendIsGroup(entry)) {
            auto group = im->getGroupByID(entry->JID());
            if (!group || !group->isForceE2E())
                groups.push_back(entry);
        } else if (!refusedContact(entry, false)) {
            contacts.push_back(entry);
        }
    }
}

// Headers are added only to parts that have rows. Two contacts and one group give five rows:
// header, contact, contact, header, group. With no contacts the list starts at the groups header.
void VMShareTokenFieldController::assemble(const Friends& contacts, const Friends& groups)
{
    Friends list;
    if (!contacts.empty()) {
        list.push_back(dummyFriendContacts());
        list.insert(list.end(), contacts.begin(), contacts.end());
    }
    if (!groups.empty()) {
        list.push_back(dummyFriendGroupChats());
        list.insert(list.end(), groups.begin(), groups.end());
    }
    m_destinations = std::move(list);
    // The flag is set for an empty list too, so it says that a list was built, not that it has
    // rows.
    m_hasDestinations = true;
}

// ---- The directory search ----

// A newer key cancels the search still waiting for the older one.
void VMShareTokenFieldController::scheduleWebSearch(const std::string& key)
{
    // A non-empty m_lastWebSearchKey marks a search that was asked for and has not been answered.
    // The cancelling comes before the length test, so shortening the text below the minimum also
    // stops the older search.
    if (!m_lastWebSearchKey.empty()) {
        m_webSearchSubscriptions.cancelAll();
        m_lastWebSearchKey.clear();
    }
    // The length is counted in characters, so an accented letter stored in two bytes does not
    // reach the minimum sooner.
    if (!m_wantsWebSearch || characterCount(key) < kWebSearchMinLength)
        return;
    m_lastWebSearchKey = key;
    m_webSearchSubscriptions.afterDelay(kWebSearchDelay, [this, key] { startWebSeachWithKey(key); });
}

void VMShareTokenFieldController::startWebSeachWithKey(const std::string& key)
{
    // The messenger is asked for again because this runs after the delay, when it may be gone.
    if (VMMessengerAdapter* im = messenger())
        im->searchBuddyByKey(key);
}

void VMShareTokenFieldController::addSearchResultFromWeb(const Friends& rows, const std::string& key)
{
    // Results for a text that has changed since are dropped, as they would not fit the list now
    // shown.
    if (key != m_tokenView->stringValue())
        return;
    m_lastWebSearchKey.clear();
    if (!messenger())
        return;
    Friends fresh;
    for (const FriendRef& entry : rows) {
        // Repeats within the new rows are looked for here because isFriendExist sees only
        // m_destinations, which does not change until the loop is over.
        const bool repeated = entry && std::any_of(fresh.begin(), fresh.end(), [&](const FriendRef& kept) { return kept->JID() == entry->JID(); });
        if (entry && !repeated && !isFriendExist(entry) && !refusedContact(entry, true))
            fresh.push_back(entry);
    }
    if (fresh.empty())
        return;
    // New contacts go in just before the groups header, so they stay in the contacts part:
    // Contacts, A, Groups, G with B added becomes Contacts, A, B, Groups, G.
    auto groupsHeader = std::find(m_destinations.begin(), m_destinations.end(), m_dummyFriendGroupChats);
    // A groups header never made is null, and a search for null says nothing about where the
    // groups begin, so the rows go at the end.
    if (!m_dummyFriendGroupChats)
        groupsHeader = m_destinations.end();
    m_destinations.insert(groupsHeader, fresh.begin(), fresh.end());
    m_hasDestinations = true;
    // The table is reloaded after the list has changed and before the window is refreshed, so that
    // both work from the new rows.
    m_tableCompletion->reloadData();
    refreshCompletionWindow();
}

void VMShareTokenFieldController::updateUserInfo(const FriendRef& user)
{
    // A user without a JID cannot be matched to a row, and nothing is updated while the completion
    // window is hidden.
    if (!user || user->JID().value_or("").empty() || !m_windowCompletion || !m_windowCompletion->isVisible())
        return;
    for (size_t row = 0; row < m_destinations.size(); ++row) {
        if (!friendIsDummy(m_destinations[row]) && m_destinations[row]->JID() == user->JID()) {
            m_destinations[row] = user;
            // Only the replaced row is reloaded, and the search stops at the first match.
            m_tableCompletion->reloadDataForRowIndexes(ui::IndexSet { static_cast<long>(row) }, ui::IndexSet { 0 });
            return;
        }
    }
}

// ---- Lookups ----

bool VMShareTokenFieldController::isFriendExist(const FriendRef& entry) const
{
    // The entry must not be null; addSearchResultFromWeb tests that first in the same condition.
    return std::any_of(m_destinations.begin(), m_destinations.end(),
                       [&](const FriendRef& listed) { return !friendIsDummy(listed) && listed->JID() == entry->JID(); });
}

bool VMShareTokenFieldController::friendIsGroup(const FriendRef& entry) const
{
    VMMessengerAdapter* im = messenger();
    // Without a messenger, an entry or a session for its JID, the answer is false, so
    // chatsDestinations treats such a chat as a contact.
    auto session = im && entry ? im->getSessionByID(entry->JID()) : nullptr;
    return session && session->isGroup();
}

VMShareTokenFieldController::FriendRef VMShareTokenFieldController::friendByName(const std::string& name) const
{
    const Friends named = friendsByName(name);
    // When several rows share a name, the first in list order wins; friendsByName gives them all.
    return named.empty() ? nullptr : named.front();
}

VMShareTokenFieldController::Friends VMShareTokenFieldController::friendsByName(const std::string& name) const
{
    Friends named;
    for (const FriendRef& entry : m_destinations)
        if (!friendIsDummy(entry) && entry->friendName() == name)
            named.push_back(entry);
    return named;
}

VMShareTokenFieldController::FriendRef VMShareTokenFieldController::selectedFriend() const
{
    auto entry = destinationAt(m_tableCompletion->selectedRow());
    // A header row gives null, like a row with no entry, so callers need to test for just one
    // case.
    return friendIsDummy(entry) ? nullptr : entry;
}

VMShareTokenFieldController::FriendRef VMShareTokenFieldController::clickedFriend() const
{
    auto entry = destinationAt(m_tableCompletion->clickedRow());
    return friendIsDummy(entry) ? nullptr : entry;
}
