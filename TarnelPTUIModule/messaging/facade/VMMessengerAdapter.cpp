/*
 * Forwards identity, presence and contact calls to the messenger that the app API hands out, and
 * copies the buddies it finds into adapter objects. The messenger is looked up anew for a call
 * instead of being stored, and a missing one leads to an empty or negative answer. Lookups by JID
 * go through getBuddyByJID(), which takes the record from readBuddy() and lays the live own
 * presence over it when the JID is the user's. The own JID is shared state: getMySelfJID() fills
 * m_myJID on the first successful read, and cleanup() forgets it.
 */
#include "messaging/VMMessengerAdapter.h"

#include "business/ITNPTAppAPI.h"
#include "business/IVelaBuddy.h"
#include "business/IVelaBuddySearchData.h"
#include "business/IVelaMessenger.h"
#include "core/VMBuddyAdapter.h"
#include "messaging/VPFriend.h"
#include "messaging/facade/MessengerText.h"

using messenger_text::isEmpty;
using messenger_text::QorText;
using messenger_text::toQor;

// The object has to be owned by a shared_ptr from the start, because
// getrawDataOfFileWithWebFileID() calls shared_from_this().
std::shared_ptr<VMMessengerAdapter> VMMessengerAdapter::create()
{
    return std::shared_ptr<VMMessengerAdapter>(new VMMessengerAdapter());
}

VMMessengerAdapter::~VMMessengerAdapter() = default;

// ---- Access and lifetime ----

IVelaMessenger* VMMessengerAdapter::getMessenger()
{
    ITNPTAppAPI* app = getptAppAPI();
    return app ? app->GetMessenger() : nullptr;
}

FileContentMgr* VMMessengerAdapter::getFileContentMgr()
{
    ITNPTAppAPI* app = getptAppAPI();
    return app ? app->GetFileContentMgr() : nullptr;
}

LinkCrawler* VMMessengerAdapter::getLinkCrawler()
{
    ITNPTAppAPI* app = getptAppAPI();
    return app ? app->GetLinkCrawler() : nullptr;
}

// Once the own JID is forgotten, the next getMySelfJID() asks the messenger again, so a different
// user can be picked up. Until it is filled again, queryAllFilesICanSeeWithCount() answers nil.
void VMMessengerAdapter::cleanup()
{
    m_myJID.clear();
    keptListsOutdated();
}

// ---- Own identity and connection ----

bool VMMessengerAdapter::isConnectionGood()
{
    IVelaMessenger* messenger = getMessenger();
    return messenger && messenger->IsConnectionGood();
}

bool VMMessengerAdapter::isStreamConflict()
{
    IVelaMessenger* messenger = getMessenger();
    return messenger && messenger->IsStreamConflict();
}

bool VMMessengerAdapter::isForceSignout()
{
    IVelaMessenger* messenger = getMessenger();
    return messenger && messenger->IsForceSignout();
}

bool VMMessengerAdapter::hasIdleInMinutes(int32_t minutes)
{
    IVelaMessenger* messenger = getMessenger();
    // The messenger call needs a place for this value, but only its yes or no is passed on.
    int32_t idleValue = 0;
    return messenger && messenger->HasIdleInMinutes(minutes, idleValue, 1);
}

int64_t VMMessengerAdapter::getMyPresence()
{
    IVelaMessenger* messenger = getMessenger();
    return messenger ? messenger->GetMyPresence() : 0;
}

bool VMMessengerAdapter::setPresenct(int32_t presence)
{
    IVelaMessenger* messenger = getMessenger();
    return messenger && messenger->SetMyPresence(presence);
}

// Replaces whatever presence the buddy record gave. The desktop flag is set and the mobile flag
// cleared without asking, since the user is present through this client.
void VMMessengerAdapter::showOwnPresence(VMBuddyAdapter& buddy, IVelaMessenger& messenger)
{
    buddy.imPresence = messenger.GetMyPresence();
    buddy.imPresenceStatus = messenger.GetMyPresenceStatus();
    buddy.isDesktopOnline = true;
    buddy.isMobileOnline = false;
}

VMMessengerAdapter::BuddyRef VMMessengerAdapter::getMyself()
{
    IVelaMessenger* messenger = getMessenger();
    IVelaBuddy* myself = messenger ? messenger->GetMyself() : nullptr;
    if (!myself)
        return nullptr;
    // The live presence is put on here without the connection check that getBuddyByJID() makes.
    auto buddy = VMBuddyAdapter::initWithVelaBuddy(myself);
    showOwnPresence(*buddy, *messenger);
    return buddy;
}

VMMessengerAdapter::FriendRef VMMessengerAdapter::getMyselfInfo() { return VPFriend::initWithBuddy(getMyself()); }

// An empty m_myJID means "not read yet", so a failed or blank read is not kept and the next call
// tries again. Once filled, the text is returned without touching the messenger.
std::string VMMessengerAdapter::getMySelfJID()
{
    if (!m_myJID.empty())
        return m_myJID;
    IVelaMessenger* messenger = getMessenger();
    IVelaBuddy* myself = messenger ? messenger->GetMyself() : nullptr;
    if (myself)
        m_myJID = myself->GetJID().str();
    return m_myJID;
}

// An empty JID is refused first, and an own JID that is still unknown matches nothing, so two
// missing values do not count as equal. The comparison is exact, including case.
bool VMMessengerAdapter::isMyJID(const Text& jid)
{
    if (isEmpty(jid))
        return false;
    const std::string myself = getMySelfJID();
    return !myself.empty() && myself == *jid;
}

// Nil means that there is no messenger or no own buddy; a blank status comes back as the empty
// text.
VMMessengerAdapter::Text VMMessengerAdapter::getMyStatusInfo()
{
    IVelaMessenger* messenger = getMessenger();
    IVelaBuddy* myself = messenger ? messenger->GetMyself() : nullptr;
    if (!myself)
        return std::nullopt;
    return myself->GetStatusString().str();
}

bool VMMessengerAdapter::goToOffline()
{
    if (isIMChatDisabled())
        return false;
    IVelaMessenger* messenger = getMessenger();
    // Only the answer 1 counts as success, here and in resumeFromOffline(); other non-zero answers
    // give false.
    return messenger && messenger->GoOffline() == 1;
}

bool VMMessengerAdapter::resumeFromOffline()
{
    if (isIMChatDisabled())
        return false;
    IVelaMessenger* messenger = getMessenger();
    return messenger && messenger->ResumeFromOffline() == 1;
}

// ---- Contacts ----

uint64_t VMMessengerAdapter::getBuddyCount()
{
    IVelaMessenger* messenger = getMessenger();
    return messenger ? messenger->GetBuddyCount() : 0;
}

// The answer can be nil for an index below getBuddyCount() too, so a loop has to check each entry,
// as keptBuddies() does through isKeptBuddy().
VMMessengerAdapter::BuddyRef VMMessengerAdapter::getBuddyAt(uint32_t index)
{
    IVelaMessenger* messenger = getMessenger();
    IVelaBuddy* buddy = messenger ? messenger->GetBuddyAt(index) : nullptr;
    return buddy ? VMBuddyAdapter::initWithVelaBuddy(buddy) : nullptr;
}

VMMessengerAdapter::BuddyRef VMMessengerAdapter::getBuddyByJID(const Text& jid)
{
    IVelaMessenger* messenger = getMessenger();
    if (isEmpty(jid) || !messenger)
        return nullptr;
    BuddyRef buddy = readBuddy(jid);
    if (!buddy)
        return nullptr;
    // The live values replace the record's only while the connection is good. Otherwise the
    // presence read from the buddy record stays, even for the user's own JID.
    if (messenger->IsConnectionGood() && *jid == getMySelfJID())
        showOwnPresence(*buddy, *messenger);
    return buddy;
}

// Asks with both flags at 0 first and repeats with both at 1 only when that finds nothing. The own
// presence is left out on purpose of this step: rereadFriend() uses it, so a reread entry is built
// from the plain record like the entries of keptBuddies().
VMMessengerAdapter::BuddyRef VMMessengerAdapter::readBuddy(const Text& jid)
{
    IVelaMessenger* messenger = getMessenger();
    if (isEmpty(jid) || !messenger)
        return nullptr;
    const QorText text = toQor(jid);
    IVelaBuddy* found = messenger->GetBuddyByJID(text, 0, 0);
    if (!found)
        found = messenger->GetBuddyByJID(text, 1, 1);
    return found ? VMBuddyAdapter::initWithVelaBuddy(found) : nullptr;
}

VMMessengerAdapter::BuddyRef VMMessengerAdapter::getBuddyByPhoneNumber(const Text& number)
{
    IVelaMessenger* messenger = getMessenger();
    IVelaBuddy* buddy = messenger && !isEmpty(number) ? messenger->GetBuddyByPhoneNumber(toQor(number)) : nullptr;
    return buddy ? VMBuddyAdapter::initWithVelaBuddy(buddy) : nullptr;
}

VMMessengerAdapter::BuddyRef VMMessengerAdapter::getBuddyBySipPhone(const Text& number)
{
    IVelaMessenger* messenger = getMessenger();
    IVelaBuddy* buddy = messenger && !isEmpty(number) ? messenger->GetBuddyBySipPhone(toQor(number)) : nullptr;
    return buddy ? VMBuddyAdapter::initWithVelaBuddy(buddy) : nullptr;
}

// Nil stands for an unknown contact as well as for a contact without a screen name.
VMMessengerAdapter::Text VMMessengerAdapter::getFriendNameByJID(const Text& jid)
{
    BuddyRef buddy = getBuddyByJID(jid);
    return buddy ? buddy->m_screenName : std::nullopt;
}

VMMessengerAdapter::Text VMMessengerAdapter::getAddBuddyEmail()
{
    IVelaMessenger* messenger = getMessenger();
    return messenger ? stringOrNilFromQorText(messenger->GetAddBuddyEmail()) : std::nullopt;
}

std::optional<VMMessengerAdapter::JIDs> VMMessengerAdapter::getJidsByEmail(const Text& email)
{
    IVelaMessenger* messenger = getMessenger();
    if (!messenger || isEmpty(email))
        return std::nullopt;
    IVelaMessenger::JIDList list;
    messenger->GetJidsByEmail(toQor(email), list);
    if (list.empty())
        return std::nullopt;
    // Empty texts are kept, so the answer has the same length and positions as the messenger's
    // list.
    return messenger_text::fromQorList(list, true);
}

// Blank JIDs are left out after the emptiness check, so a messenger list of two blank texts gives
// an empty list, not nil.
std::optional<VMMessengerAdapter::JIDs> VMMessengerAdapter::getCompanyBuddies()
{
    IVelaMessenger* messenger = getMessenger();
    IVelaMessenger::JIDList list;
    if (!messenger || !messenger->GetCompanyBuddies(list) || list.empty())
        return std::nullopt;
    return messenger_text::fromQorList(list);
}

// Nil means there is no search data, while an empty list means the data held no usable buddy. Null
// entries are skipped, so the list can be shorter than the count.
std::optional<VMMessengerAdapter::BuddyList> VMMessengerAdapter::getBuddySearchData()
{
    IVelaMessenger* messenger = getMessenger();
    IVelaBuddySearchData* data = messenger ? messenger->GetBuddySearchData() : nullptr;
    if (!data)
        return std::nullopt;
    BuddyList buddies;
    const uint32_t count = data->GetBuddyCount();
    for (uint32_t i = 0; i < count; ++i) {
        if (IVelaBuddy* buddy = data->GetBuddyAt(i))
            buddies.push_back(VMBuddyAdapter::initWithVelaBuddy(buddy));
    }
    return buddies;
}

bool VMMessengerAdapter::refreshBuddyVCard(const Text& jid, bool rightNow)
{
    IVelaMessenger* messenger = getMessenger();
    // Group IDs are turned away before the messenger is asked, as a group has no buddy card to
    // refresh.
    if (!messenger || !jid || isGroupID(jid))
        return false;
    return messenger->RefreshBuddyVCard(toQor(jid), rightNow);
}

VMMessengerAdapter::Text VMMessengerAdapter::getUserProfile(const Text& jid)
{
    IVelaMessenger* messenger = getMessenger();
    if (!messenger)
        return std::nullopt;
    QorText profile;
    messenger->GetUserProfile(toQor(jid), profile);
    return stringOrNilFromQorText(profile);
}

// A nil signature is sent as the empty text. The request ID is written even when the messenger
// answers no, so the return value, not the ID, tells whether the change started. Without a
// messenger requestID stays untouched.
bool VMMessengerAdapter::setUserSignature(const Text& signature, Text* requestID)
{
    IVelaMessenger* messenger = getMessenger();
    if (!messenger)
        return false;
    QorText request;
    const bool started = messenger->SetSignature(toQor(signature), request);
    if (requestID)
        *requestID = request.str();
    return started;
}
