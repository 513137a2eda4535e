// Slots and record layouts of the messaging, contact and helper operations
// that the pre-meeting chat and contact adapters call.
#include <gtest/gtest.h>

#include "SlotTestSupport.h"
#include "business/ChatRecords.h"
#include "business/IFBAuthHelper.h"
#include "business/ITNPTSettingHelper.h"
#include "business/ITTNBuddyItem.h"
#include "business/ITTNIMHelper.h"
#include "business/ITTNPTBuddyHelper.h"
#include "business/IVelaBuddy.h"
#include "business/IVelaBuddyGroup.h"
#include "business/IVelaChatSession.h"
#include "business/IVelaMessage.h"
#include "business/IVelaMessenger.h"

using business::test::expectFieldsInOrder;
using business::test::expectSlots;

// Covers the entry points from which the other objects are reached, such as sessions by ID and
// buddies by JID. Only some slots of each interface are listed. Since a shift moves the operations
// behind it as well, a high slot such as GetSessionByID at 73 also guards the number of operations
// ahead of it.
TEST(ChatInterfacesTest, HelperSlots)
{
    expectSlots({
        BUSINESS_SLOT(ITTNPTBuddyHelper, GetBuddyItemCount, 0),
        BUSINESS_SLOT(ITTNPTBuddyHelper, GetBuddyMyself, 5),
        BUSINESS_SLOT(ITNPTSettingHelper, SetGeneralSettings, 1),
        BUSINESS_SLOT(ITNPTSettingHelper, GetShowProfilePicture, 12),
        BUSINESS_SLOT(ITNPTSettingHelper, GetMessengerGoIdleInMinutes, 28),
        BUSINESS_SLOT(ITNPTSettingHelper, GetRestrictedLoginDomains, 30),
        BUSINESS_SLOT(IFBAuthHelper, InitFacebookAuth, 1),
        BUSINESS_SLOT(IFBAuthHelper, GenerateGoogleLogoutURL, 10),
        BUSINESS_SLOT(ITTNIMHelper, StartIMSession, 0),
        BUSINESS_SLOT(ITTNIMHelper, IsIMSignedOn, 5),
        BUSINESS_SLOT(ITTNIMHelper, CreateIMMessage, 8),
        BUSINESS_SLOT(ITTNIMHelper, GetUnhandledSubscriptions, 17),
        BUSINESS_SLOT(IVelaMessenger, GetBuddyByJID, 18),
        BUSINESS_SLOT(IVelaMessenger, IsMyBuddy, 37),
        BUSINESS_SLOT(IVelaMessenger, GetSessionByID, 73),
    });
}

// The slots are picked at intervals, from 0 to 62 for the session and from 10 to 54 for the
// message. When one fails and the one before it still holds, the change lies between the two:
// GetMessages right at 22 and EditMessage wrong at 31 points to slots 23 to 31.
TEST(ChatInterfacesTest, SessionAndMessageSlots)
{
    expectSlots({
        BUSINESS_SLOT(IVelaChatSession, GetSessionID, 0),
        BUSINESS_SLOT(IVelaChatSession, HasMoreMessagesAtServerSide, 9),
        BUSINESS_SLOT(IVelaChatSession, GetMessages, 22),
        BUSINESS_SLOT(IVelaChatSession, ResendPendingE2EImageMessage, 27),
        BUSINESS_SLOT(IVelaChatSession, EditMessage, 31),
        BUSINESS_SLOT(IVelaChatSession, GetPrePageMessages, 34),
        BUSINESS_SLOT(IVelaChatSession, GetMessageByXMPPGuid, 42),
        BUSINESS_SLOT(IVelaChatSession, SendAddonMessage, 52),
        BUSINESS_SLOT(IVelaChatSession, CancelMessagesRequest, 62),
        BUSINESS_SLOT(IVelaMessage, SetRead, 10),
        BUSINESS_SLOT(IVelaMessage, GetTimeStamp, 17),
        BUSINESS_SLOT(IVelaMessage, GetAtList, 23),
        BUSINESS_SLOT(IVelaMessage, GetUploadProgress, 40),
        BUSINESS_SLOT(IVelaMessage, GetFilterType, 54),
    });
}

// Buddies, their groups and the contact items are separate interfaces with their own count, so
// slot 3 appears twice, for GetScreenName and for GetBuddyAt.
TEST(ChatInterfacesTest, ContactSlots)
{
    expectSlots({
        BUSINESS_SLOT(IVelaBuddy, GetScreenName, 3),
        BUSINESS_SLOT(IVelaBuddy, GetPresence, 10),
        BUSINESS_SLOT(IVelaBuddy, IsDesktopOnline, 13),
        BUSINESS_SLOT(IVelaBuddy, GetE2EAbility, 18),
        BUSINESS_SLOT(IVelaBuddy, IsSupportE2E, 22),
        BUSINESS_SLOT(IVelaBuddy, GetStatusString, 34),
        BUSINESS_SLOT(IVelaBuddyGroup, GetBuddyAt, 3),
        BUSINESS_SLOT(IVelaBuddyGroup, IsDirectoryGroup, 7),
        BUSINESS_SLOT(ITTNBuddyItem, GetResourceID, 4),
        BUSINESS_SLOT(ITTNBuddyItem, GetNickName, 6),
        BUSINESS_SLOT(ITTNBuddyItem, IsNoneFriend, 17),
    });
}

// Checks the order of the fields in records that callers fill or read directly. Two fields of the
// same type could change places and everything would still compile, so the order needs a test.
TEST(ChatInterfacesTest, RecordLayouts)
{
    // The records are declared const with no initialiser, which compiles only while they can be
    // default-initialised that way. Their values play no part; they serve to locate the fields.
    const ChatEditRequest_s edit;
    // The fields are listed in the order they must have in the record, so a new field has to be
    // added at its own place in this list.
    expectFieldsInOrder({ BUSINESS_FIELD(edit, guid), BUSINESS_FIELD(edit, body), BUSINESS_FIELD(edit, emojiInfo),
                          BUSINESS_FIELD(edit, atList), BUSINESS_FIELD(edit, atAll), BUSINESS_FIELD(edit, sessionID),
                          BUSINESS_FIELD(edit, extra), BUSINESS_FIELD(edit, extraValue) });
    const ChatPreviewData_s preview;
    // The data comes first, then its length, then the kind.
    expectFieldsInOrder({ BUSINESS_FIELD(preview, data), BUSINESS_FIELD(preview, length), BUSINESS_FIELD(preview, kind) });
    const ChatUploadProgress_s progress;
    expectFieldsInOrder({ BUSINESS_FIELD(progress, state), BUSINESS_FIELD(progress, percentage),
                          BUSINESS_FIELD(progress, bitsPerSecond), BUSINESS_FIELD(progress, transferredSize),
                          BUSINESS_FIELD(progress, errorID) });
}
