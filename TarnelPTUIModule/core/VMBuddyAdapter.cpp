/*
 * Copies a messenger buddy into an adapter object, then answers status and picture questions from
 * that copy. The factory runs fill, which takes the texts, lets fillFlags take the states and
 * correct the presence, and last asks the messenger whether this is one of the user's buddies.
 * Later changes to the source buddy do not show here until fill runs again. The status and image
 * methods rely on the corrected values, not on the buddy itself.
 */
#include "core/VMBuddyAdapter.h"

#include "VCommonUI/VMPTRoundImageView.h"
#include "business/ITNPTAppAPI.h"
#include "business/IVelaBuddy.h"
#include "business/IVelaMessenger.h"
#include "core/AdapterText.h"
#include "core/VPAppAdapterBase.h"
#include "core/VPAvatarLoader.h"

namespace {

constexpr int64_t kPresenceOffline = 0;
constexpr int64_t kPresenceAway = 1;
constexpr int64_t kPresenceBusy = 2;
constexpr int64_t kPresenceAvailable = 3;
constexpr int64_t kPresenceDoNotDisturb = 4;

// The messenger of the bound interface, or null.
IVelaMessenger* boundMessenger()
{
    ITNPTAppAPI* app = VPAppAdapterBase::currentPTAppAPI();
    return app ? app->GetMessenger() : nullptr;
}

} // namespace

// A null item still gives an object, with its fields unfilled, so callers get no null pointer to
// test for.
std::shared_ptr<VMBuddyAdapter> VMBuddyAdapter::initWithVelaBuddy(IVelaBuddy* item)
{
    std::shared_ptr<VMBuddyAdapter> buddy(new VMBuddyAdapter());
    if (item)
        buddy->fill(*item);
    return buddy;
}

void VMBuddyAdapter::fill(IVelaBuddy& buddy)
{
    m_jID = stringOrNilFromQorText(buddy.GetJID());
    m_phoneNumber = stringOrNilFromQorText(buddy.GetPhoneNumber());
    m_screenName = buddy.GetScreenName().str();
    m_firstName = stringOrNilFromQorText(buddy.GetFirstName());
    m_lastName = stringOrNilFromQorText(buddy.GetLastName());
    m_email = buddy.GetEmail().str();
    // The name is stored even when empty, so the optional holds a value and can be dereferenced
    // here. The e-mail must already be read: an empty name then shows the e-mail, and stays empty
    // if that is empty too.
    if (m_screenName->empty())
        m_screenName = m_email;
    m_localPicturePath = stringOrNilFromQorText(buddy.GetLocalPicturePath());
    robotCmdPrefix = stringOrNilFromQorText(buddy.GetRobotCmdPrefix());
    vanityUrl = stringOrNilFromQorText(buddy.GetVanityUrl());
    countryCode = stringOrNilFromQorText(buddy.GetCountryCode());
    noCountryCodePhoneNumber = stringOrNilFromQorText(buddy.GetNoCountryCodePhoneNumber());
    sipPhoneNumber = stringOrNilFromQorText(buddy.GetSipPhoneNumber());
    statusString = stringOrNilFromQorText(buddy.GetStatusString());
    fillFlags(buddy);
    // Must follow the reading of m_jID, which is the search key. Without a messenger the answer is
    // false.
    IVelaMessenger* messenger = boundMessenger();
    isBuddy = messenger && messenger->IsMyBuddy(qorTextFromString(m_jID.value_or("")), 1, 1);
}

void VMBuddyAdapter::fillFlags(IVelaBuddy& buddy)
{
    m_isPictureDownloaded = buddy.IsPictureDownloaded();
    isPending = buddy.IsPending();
    isAvailable = buddy.IsAvailable();
    isNonFriend = buddy.IsNonFriend();
    imPresence = buddy.GetPresence();
    isDesktopOnline = buddy.IsDesktopOnline();
    // The raw number is kept because the presence correction below asks for exactly 1, while the
    // flag accepts any non-zero value: a 2 sets isMobileOnline but leaves an offline presence
    // offline.
    const int32_t mobileOnline = buddy.IsMobileOnline();
    isMobileOnline = mobileOnline != 0;
    isSupportE2E = buddy.IsSupportE2E();
    isVelaRoom = buddy.IsVelaRoom();
    isRobot = buddy.IsRobot();
    isPresenceSynced = buddy.IsPresenceSynced();
    imPresenceStatus = buddy.GetPresenceStatus();
    // Signed in on a phone only: shown available, and then on a desktop
    // unless some device says otherwise.
    if (mobileOnline == 1 && imPresence == kPresenceOffline)
        imPresence = kPresenceAvailable;
    // Runs after the phone correction. Available with both device flags false becomes desktop
    // online, so status gives 0 instead of 1.
    if (imPresence == kPresenceAvailable && !isMobileOnline && !isDesktopOnline)
        isDesktopOnline = true;
}

std::string VMBuddyAdapter::description() const
{
    return "<VMBuddyAdapter> {jid:" + m_jID.value_or("(null)") + " \nname:" + m_screenName.value_or("(null)")
           + "\nemail" + m_email.value_or("(null)") + "\nphone" + m_phoneNumber.value_or("(null)") + "\npath"
           + m_localPicturePath.value_or("(null)") + "}";
}

uint32_t VMBuddyAdapter::status() const
{
    // The result has its own numbering, so presence values must not be passed through: away is 1
    // here but yields 5. Available and any unlisted presence reach the default, where the desktop
    // flag chooses 0 over 1.
    switch (imPresence) {
    case kPresenceOffline:
        return 2;
    case kPresenceAway:
        return 5;
    case kPresenceBusy:
        return 3;
    case kPresenceDoNotDisturb:
        return 4;
    default:
        return isDesktopOnline ? 0 : 1;
    }
}

ui::ImageRef VMBuddyAdapter::image() const
{
    // Tries the downloaded picture first. If it does not load, the code falls through to an image
    // generated from the title, and only an empty title leads to the loader's normal image.
    if (m_isPictureDownloaded) {
        if (auto picture = VPAvatarLoader::imageWithPath(m_localPicturePath))
            return picture;
    }
    if (!title().empty())
        return VMPTRoundImageView::generateFixedSizeImageWithName(title(), identifier());
    return VPAvatarLoader::normalImage(m_localPicturePath);
}
