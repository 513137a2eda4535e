// How people stand to the user, adding and removing contacts, contact
// requests and the block list.
#include "business/IVelaBuddy.h"
#include "business/IVelaMessenger.h"
#include "business/IVelaPendingRequests.h"
#include "core/VMBuddyAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VMSubscribeRequestAdapter.h"
#include "messaging/facade/MessengerText.h"

using messenger_text::isEmpty;
using messenger_text::QorText;
using messenger_text::toQor;
using messenger_text::toQorList;

namespace {

// The messenger finds these groups by name, so adding and removing must use the same constant.
// With two different spellings a contact put into a group could not be taken out again.
constexpr std::string_view kFavoriteGroup = "Favorites";
constexpr std::string_view kAutoAcceptGroup = "AutoAccept";

// Asks the messenger about a JID: nil, or (when `emptyRefused`) the empty
// text, answers NO without asking.
template <class Ask>
bool askAbout(IVelaMessenger* messenger, const VMMessengerAdapter::Text& jid, bool emptyRefused, Ask ask)
{
    // The nil test has to precede jid->empty(), which reads the value. With emptyRefused false an
    // empty JID still reaches the messenger: isMyFriend asks about "", while isFavoriteBuddy
    // answers false at once.
    if (!messenger || !jid || (emptyRefused && jid->empty()))
        return false;
    // The messenger is passed as a reference and the JID already converted, so the lambdas below
    // need no checks of their own. They run before askAbout returns, which is why they may capture
    // the caller's locals by reference.
    return ask(*messenger, toQor(jid));
}

} // namespace

// ---- Relations ----

bool VMMessengerAdapter::isMyContact(const Text& jid)
{
    // The user's own JID counts as a contact, even without a messenger. While m_myJID is empty the
    // shortcut is off; otherwise an empty JID would equal it and be taken for the user.
    if (jid && !m_myJID.empty() && *jid == m_myJID)
        return true;
    return askAbout(getMessenger(), jid, false, [](IVelaMessenger& m, const QorText& j) { return m.IsMyBuddy(j, 1, 1); });
}

bool VMMessengerAdapter::isMyFriend(const Text& jid)
{
    // Same shortcut as in isMyContact, with the same guard against an empty m_myJID.
    if (jid && !m_myJID.empty() && *jid == m_myJID)
        return true;
    return askAbout(getMessenger(), jid, false, [](IVelaMessenger& m, const QorText& j) { return m.IsMyFriend(j); });
}

bool VMMessengerAdapter::isContactInMyGroups(const Text& jid, Text* outGroupName)
{
    // For the user's own JID the answer is true but outGroupName is not written, as no group was
    // looked up.
    if (jid && !m_myJID.empty() && *jid == m_myJID)
        return true;
    return askAbout(getMessenger(), jid, false, [&](IVelaMessenger& m, const QorText& j) {
        QorText groupName;
        const bool found = m.IsContactInMyGroups(j, groupName);
        // Stored whether or not the contact was found, so the name means something only when the
        // method returns true.
        if (outGroupName)
            *outGroupName = groupName.str();
        return found;
    });
}

bool VMMessengerAdapter::canRemoveBuddy(const Text& jid)
{
    // The user's own JID gets no special answer here; the messenger decides.
    return askAbout(getMessenger(), jid, false, [](IVelaMessenger& m, const QorText& j) { return m.CanRemoveBuddy(j); });
}

bool VMMessengerAdapter::isFavoriteBuddy(const Text& jid)
{
    // From here to isUserBlocked an empty JID is refused before the messenger is asked. False can
    // thus mean "no", "no JID" or "no messenger".
    return askAbout(getMessenger(), jid, true, [](IVelaMessenger& m, const QorText& j) { return m.IsFavoriteBuddy(j); });
}

bool VMMessengerAdapter::isAutoAcceptBuddy(const Text& jid)
{
    return askAbout(getMessenger(), jid, true, [](IVelaMessenger& m, const QorText& j) { return m.IsAutoAcceptBuddy(j); });
}

bool VMMessengerAdapter::isCompanyContact(const Text& jid)
{
    return askAbout(getMessenger(), jid, true, [](IVelaMessenger& m, const QorText& j) { return m.IsCompanyContact(j); });
}

bool VMMessengerAdapter::isPhoneContact(const Text& jid)
{
    return askAbout(getMessenger(), jid, true, [](IVelaMessenger& m, const QorText& j) { return m.IsPhoneContact(j); });
}

bool VMMessengerAdapter::isVelaRoomContact(const Text& jid)
{
    return askAbout(getMessenger(), jid, true, [](IVelaMessenger& m, const QorText& j) { return m.IsVelaRoomContact(j); });
}

bool VMMessengerAdapter::isUserBlocked(const Text& jid)
{
    return askAbout(getMessenger(), jid, true, [](IVelaMessenger& m, const QorText& j) { return m.IsUserBlocked(j); });
}

// ---- Adding and removing ----

// The request carries the user's own screen name.
bool VMMessengerAdapter::addBuddyByJID(const Text& jid, const Text& name, const Text& email)
{
    // Only the JID is required; name and email are converted without a check. If the messenger has
    // no entry for the user, the request goes out with an empty text rather than being dropped.
    return askAbout(getMessenger(), jid, true, [&](IVelaMessenger& m, const QorText& j) {
        IVelaBuddy* myself = m.GetMyself();
        const QorText requestText = myself ? myself->GetScreenName() : QorText();
        return m.AddBuddy(j, requestText, QorText(), toQor(name), toQor(email));
    });
}

bool VMMessengerAdapter::addBuddyByEmail(const Text& email)
{
    // askAbout only tests and converts a text, so it serves for an email address just as well as
    // for a JID.
    return askAbout(getMessenger(), email, true, [](IVelaMessenger& m, const QorText& e) { return m.AddBuddyByEmail(e); });
}

bool VMMessengerAdapter::addSameOrgBuddyByJID(const Text& jid)
{
    return askAbout(getMessenger(), jid, true, [](IVelaMessenger& m, const QorText& j) { return m.AddSameOrgBuddy(j); });
}

bool VMMessengerAdapter::removeBuddy(const Text& jid)
{
    return askAbout(getMessenger(), jid, false, [](IVelaMessenger& m, const QorText& j) { return m.RemoveBuddy(j, QorText()); });
}

bool VMMessengerAdapter::addToGroup(const Text& jid, std::string_view groupName)
{
    return askAbout(getMessenger(), jid, true, [&](IVelaMessenger& m, const QorText& j) {
        // The same AddBuddy call as in addBuddyByJID, this time with the group name in the third
        // place and with request text, name and email empty.
        return m.AddBuddy(j, QorText(), qorTextFromString(groupName), QorText(), QorText());
    });
}

bool VMMessengerAdapter::removeFromGroup(const Text& jid, std::string_view groupName)
{
    return askAbout(getMessenger(), jid, true, [&](IVelaMessenger& m, const QorText& j) {
        return m.RemoveBuddyFromGroup(j, qorTextFromString(groupName));
    });
}

// With JID "a" this ends in AddBuddy("a", "", "Favorites", "", "").
bool VMMessengerAdapter::addToFavoriteGroup(const Text& jid) { return addToGroup(jid, kFavoriteGroup); }

bool VMMessengerAdapter::removeFromFavoriteGroup(const Text& jid) { return removeFromGroup(jid, kFavoriteGroup); }

// The auto-response methods work on the group named "AutoAccept"; the name in the method and the
// name of the group differ.
bool VMMessengerAdapter::addToAutoResponseGroup(const Text& jid) { return addToGroup(jid, kAutoAcceptGroup); }

bool VMMessengerAdapter::removeFromAutoResponseGroup(const Text& jid) { return removeFromGroup(jid, kAutoAcceptGroup); }

// ---- Contact requests ----

bool VMMessengerAdapter::ackBuddySubscribeWithJID(const Text& jid, bool accept)
{
    // Both answers go through this call: accept false also reaches the messenger and is not the
    // same as doing nothing.
    return askAbout(getMessenger(), jid, true, [&](IVelaMessenger& m, const QorText& j) { return m.AckBuddySubscribe(j, accept); });
}

std::optional<VMMessengerAdapter::BuddyList> VMMessengerAdapter::getPendingRequests()
{
    IVelaMessenger* messenger = getMessenger();
    // Nil is returned only for a missing messenger. With no pending requests the list is empty.
    if (!messenger)
        return std::nullopt;
    BuddyList buddies;
    IVelaPendingRequests* requests = messenger->GetPendingRequests();
    // A missing request object counts as 0 entries, so the loop does not run and the null pointer
    // is not used.
    const uint32_t count = requests ? requests->GetCount() : 0;
    for (uint32_t i = 0; i < count; ++i) {
        QorText ignored;
        // Entries without a buddy are skipped. The list can therefore be shorter than the count,
        // and a position in it need not be the index of the request. The second argument is
        // demanded by the call, but its text is not used.
        if (IVelaBuddy* buddy = requests->GetBuddyAt(i, ignored))
            buddies.push_back(VMBuddyAdapter::initWithVelaBuddy(buddy));
    }
    return buddies;
}

uint32_t VMMessengerAdapter::getPendingRequestCount(int32_t kind)
{
    IVelaMessenger* messenger = getMessenger();
    // 0 can mean no requests of this kind or no messenger; the caller cannot tell them apart.
    return messenger ? messenger->GetPendingRequestCount(kind) : 0;
}

uint32_t VMMessengerAdapter::getUnreadRequestCount()
{
    IVelaMessenger* messenger = getMessenger();
    return messenger ? messenger->GetUnreadRequestCount() : 0;
}

uint32_t VMMessengerAdapter::getSubscribeRequestCount()
{
    IVelaMessenger* messenger = getMessenger();
    // This count goes with the indexes of getSubscribeRequestAt and deleteSubscribeRequest, not
    // with the list from getPendingRequests, which comes from another call.
    return messenger ? messenger->GetContactRequestCount() : 0;
}

std::shared_ptr<VMSubscribeRequestAdapter> VMMessengerAdapter::getSubscribeRequestAt(int32_t index)
{
    IVelaMessenger* messenger = getMessenger();
    if (!messenger)
        return nullptr;
    // The index is passed on without a check, so callers should stay below
    // getSubscribeRequestCount.
    return VMSubscribeRequestAdapter::initWithVelaSubscribeRequest(messenger->GetContactRequestAt(index));
}

bool VMMessengerAdapter::deleteSubscribeRequest(int32_t index)
{
    IVelaMessenger* messenger = getMessenger();
    return messenger && messenger->DeleteContactRequest(index);
}

bool VMMessengerAdapter::setAllRequestAsRead()
{
    IVelaMessenger* messenger = getMessenger();
    return messenger && messenger->MarkAllRequestsRead();
}

void VMMessengerAdapter::syncAllSubScribeReqAsReaded()
{
    // Nothing is reported back, unlike setAllRequestAsRead, whose result shows whether the
    // messenger did the marking.
    if (IVelaMessenger* messenger = getMessenger())
        messenger->SyncAllContactRequestsAsRead();
}

// ---- Block list ----

bool VMMessengerAdapter::blockContacts(const JIDs& jids)
{
    IVelaMessenger* messenger = getMessenger();
    // An empty list answers false without a call. The list is converted only after both tests have
    // passed.
    return messenger && !jids.empty() && messenger->BlockContacts(toQorList(jids));
}

bool VMMessengerAdapter::unblockContacts(const JIDs& jids)
{
    IVelaMessenger* messenger = getMessenger();
    return messenger && !jids.empty() && messenger->UnblockContacts(toQorList(jids));
}

// A blocked person the messenger does not know, or who has no screen name,
// is left out.
std::optional<std::vector<VMMessengerAdapter::BlockedContact>> VMMessengerAdapter::getAllBlockContacts()
{
    IVelaMessenger* messenger = getMessenger();
    if (!messenger)
        return std::nullopt;
    IVelaMessenger::JIDList jids;
    // The outcome of this call is not looked at, so a failed query looks like an empty block list.
    // Nil is kept for a missing messenger.
    messenger->GetBlockedContacts(jids);
    std::vector<BlockedContact> contacts;
    for (const std::string& jid : messenger_text::fromQorList(jids)) {
        BuddyRef buddy = getBuddyByJID(jid);
        // The name is optional, so its presence is tested before its content. With a, b and c
        // blocked, b unknown and c unnamed, only a is returned; the size of the result is not the
        // size of the block list.
        if (buddy && buddy->m_screenName && !buddy->m_screenName->empty())
            contacts.push_back({ { "jid", jid }, { "name", *buddy->m_screenName } });
    }
    return contacts;
}
