/*
 * Builds a contact entry, either blank or copied from a buddy, and matches it against typed search
 * text. The copy is a snapshot: later changes to the buddy do not reach it.
 */
#include "messaging/VPFriend.h"

#include "base/Strings.h"
#include "base/TextCompare.h"
#include "core/VMBuddyAdapter.h"

namespace {

constexpr int64_t kBlankPresence = 6;
// This 3 belongs to m_customPresence and the one below to m_presence. They are equal in number but
// not interchangeable.
constexpr int64_t kBlankCustomPresence = 3;
constexpr int64_t kPresenceAvailable = 3;

std::string textOrEmpty(const VPFriend::Text& text) { return text.value_or(std::string()); }

// Whether `key` begins `text`, case ignored.
bool beginsWith(std::string_view text, std::string_view key)
{
    return base::rangeOfString(text, key, base::CompareOptions::CaseInsensitive | base::CompareOptions::Anchored).found();
}

} // namespace

// The eight texts listed become empty strings instead of absent ones, so readers of a blank entry
// find a value in them.
std::shared_ptr<VPFriend> VPFriend::init()
{
    std::shared_ptr<VPFriend> entry(new VPFriend());
    for (Text* text : { &entry->m_JID, &entry->m_friendId, &entry->m_friendName, &entry->m_photoUrl,
                        &entry->m_remotePhotoUrl, &entry->m_statusInfo, &entry->m_customMessage, &entry->m_profileUrl })
        *text = std::string();
    entry->m_presence = kBlankPresence;
    entry->m_customPresence = kBlankCustomPresence;
    return entry;
}

// A null buddy gives null, not a blank entry, so the caller has to check the result.
std::shared_ptr<VPFriend> VPFriend::initWithBuddy(const std::shared_ptr<VMBuddyAdapter>& buddy)
{
    if (!buddy)
        return nullptr;
    std::shared_ptr<VPFriend> entry(new VPFriend());
    entry->fill(*buddy);
    return entry;
}

VPFriend::~VPFriend() { cleanUp(); }

void VPFriend::fill(const VMBuddyAdapter& buddy)
{
    m_JID = textOrEmpty(buddy.m_jID);
    m_friendId = m_JID;
    const bool hasName = buddy.m_screenName && !buddy.m_screenName->empty();
    // An absent or empty screen name is replaced by the email, and by an empty string if that is
    // absent too.
    m_friendName = hasName ? *buddy.m_screenName : textOrEmpty(buddy.m_email);
    m_photoUrl = textOrEmpty(buddy.m_localPicturePath);
    m_customMessage = textOrEmpty(buddy.customMessage);
    m_statusInfo = textOrEmpty(buddy.statusString);
    m_customPresence = buddy.imPresenceStatus;
    m_presence = buddy.imPresence;
    m_isPhotoDownloaded = buddy.m_isPictureDownloaded;
    m_isPending = buddy.isPending;
    m_isAvailable = buddy.isAvailable;
    m_isBuddy = buddy.isBuddy;
    m_isVelaRoom = buddy.isVelaRoom;
    m_isRobot = buddy.isRobot;
    m_isMobileOnline = buddy.isMobileOnline;
    m_isDesktopOnline = buddy.isDesktopOnline;
    m_isPresenceSynced = buddy.isPresenceSynced;
    m_isNoneFriend = buddy.isNonFriend;
    // Has to follow the copying of presence and both online flags. Presence 3 with neither flag
    // set turns the desktop flag on; presence 3 with the mobile flag set leaves it off.
    if (m_presence == kPresenceAvailable && !m_isMobileOnline && !m_isDesktopOnline)
        m_isDesktopOnline = true;
    // From here on the texts are copied as they are, so an absent one stays absent instead of
    // becoming empty.
    m_email = buddy.m_email;
    m_vanityUrl = buddy.vanityUrl;
    m_robotCmdPrefix = buddy.robotCmdPrefix;
    m_countryCode = buddy.countryCode;
    m_noCountryCodePhoneNumber = buddy.noCountryCodePhoneNumber;
    m_sipPhoneNumber = buddy.sipPhoneNumber;
    m_phoneNumber = buddy.m_phoneNumber;
}

bool VPFriend::isConformToSearchKey(const Text& key) const
{
    // No key means no filter, so the entry matches.
    if (!key || key->empty())
        return true;
    const std::string name = textOrEmpty(m_friendName);
    const std::string mail = textOrEmpty(m_email);
    const uint64_t keyLength = base::utf16Length(*key);
    // Quick way out: when the key is longer than both name and mail, neither is compared. Lengths
    // are counted in UTF-16 units on both sides.
    if (base::utf16Length(name) < keyLength && base::utf16Length(mail) < keyLength)
        return false;
    if (beginsWith(name, *key) || beginsWith(mail, *key))
        return true;
    // Lets the key match the start of a later word. For the name "Anna Maria Lee", "mar" matches
    // at "Maria"; "ria" starts no word and "maria l" spans two, so both fail.
    for (const std::string& word : base::componentsSeparatedByString(name, " ")) {
        if (beginsWith(word, *key))
            return true;
    }
    return false;
}

// Makes the texts absent, not empty as in init(). Flags and presence numbers keep their values.
void VPFriend::cleanUp()
{
    for (Text* text : { &m_JID, &m_friendId, &m_friendName, &m_photoUrl, &m_remotePhotoUrl, &m_profileUrl,
                        &m_robotCmdPrefix, &m_statusInfo, &m_customMessage, &m_email })
        text->reset();
    m_time.reset();
    setVanityUrl(std::nullopt);
    setPhoneNumber(std::nullopt);
    setCountryCode(std::nullopt);
    setNoCountryCodePhoneNumber(std::nullopt);
    setSipPhoneNumber(std::nullopt);
}
