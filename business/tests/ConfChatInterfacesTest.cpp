// Slots and record layouts of the conference's chat operations: messages,
// files, the attendee chat privilege and the webinar chat.
#include <gtest/gtest.h>

#include "SlotTestSupport.h"
#include "business/IQorChatMessageItem.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfStatus.h"
#include "business/IVelaChatInWebinar.h"
#include "business/IVelaQABuddy.h"
#include "business/IVelaQAComponent.h"

using business::test::expectFieldsInOrder;
using business::test::expectSlots;

// The sixteen IQorConfMgrAPI operations fill slots 204 to 219 without a gap, between
// DemotePanelistToAttendee at 203 and SendConfCommand at 220, which the IQorConfMgrAPI tests pin.
// A method added or removed inside this run also moves the ones after it, so such a change shows
// up in both places.
TEST(ConfChatInterfacesTest, ConferenceChatSlotsFollowTheNumberedOnes)
{
    // A slot number belongs to one interface, so a method name can appear twice with different
    // numbers: GetAttendeeByUserId is 44 on IVelaQAComponent and 3 on IVelaChatInWebinar.
    expectSlots({
        BUSINESS_SLOT(IQorConfMgrAPI, SendChat, 204),
        BUSINESS_SLOT(IQorConfMgrAPI, SendWebinarChatToAllPanelists, 205),
        BUSINESS_SLOT(IQorConfMgrAPI, SendWebinarChatToIndividual, 206),
        BUSINESS_SLOT(IQorConfMgrAPI, GetChatMessageCount, 207),
        BUSINESS_SLOT(IQorConfMgrAPI, GetChatMessageIDByIndex, 208),
        BUSINESS_SLOT(IQorConfMgrAPI, GetChatMessageItemByID, 209),
        BUSINESS_SLOT(IQorConfMgrAPI, GetChatMessageInfoByID, 210),
        BUSINESS_SLOT(IQorConfMgrAPI, UpdateChattedAttendees, 211),
        BUSINESS_SLOT(IQorConfMgrAPI, IsAllowAttendeeChat, 212),
        BUSINESS_SLOT(IQorConfMgrAPI, SendChatFile, 213),
        BUSINESS_SLOT(IQorConfMgrAPI, DownloadChatFile, 214),
        BUSINESS_SLOT(IQorConfMgrAPI, PauseChatFileTransfer, 215),
        BUSINESS_SLOT(IQorConfMgrAPI, ResumeChatFileTransfer, 216),
        BUSINESS_SLOT(IQorConfMgrAPI, CancelChatFileTransfer, 217),
        BUSINESS_SLOT(IQorConfMgrAPI, SaveChat, 218),
        BUSINESS_SLOT(IQorConfMgrAPI, SetChatLabels, 219),
        BUSINESS_SLOT(IQorConfStatus, SetAttendeeChatPriviledge, 68),
        BUSINESS_SLOT(IQorConfStatus, GetAttendeeChatPriviledge, 69),
        BUSINESS_SLOT(IVelaQAComponent, GetAttendeeByUserId, 44),
        BUSINESS_SLOT(IVelaQAComponent, GetChatStatus, 45),
        BUSINESS_SLOT(IVelaQABuddy, IsExcludedFromChat, 12),
        BUSINESS_SLOT(IVelaChatInWebinar, GetChattedAttendeeCount, 0),
        BUSINESS_SLOT(IVelaChatInWebinar, GetChattedAttendees, 1),
        BUSINESS_SLOT(IVelaChatInWebinar, GetUserIdByJID, 2),
        BUSINESS_SLOT(IVelaChatInWebinar, GetAttendeeByUserId, 3),
    });
}

// The message item is pinned from slot 0 to 19 with no hole, so a getter inserted anywhere but at
// the end breaks entries. One inserted after GetContent would push IsSelfSend from 2 to 3 and the
// seventeen getters behind it by one as well.
TEST(ConfChatInterfacesTest, MessageItemSlotsAndTransferRecord)
{
    expectSlots({
        BUSINESS_SLOT(IQorChatMessageItem, GetMessageID, 0),
        BUSINESS_SLOT(IQorChatMessageItem, GetContent, 1),
        BUSINESS_SLOT(IQorChatMessageItem, IsSelfSend, 2),
        BUSINESS_SLOT(IQorChatMessageItem, GetMessageType, 3),
        BUSINESS_SLOT(IQorChatMessageItem, GetSenderUserId, 4),
        BUSINESS_SLOT(IQorChatMessageItem, GetReceiverUserId, 5),
        BUSINESS_SLOT(IQorChatMessageItem, GetSenderJID, 6),
        BUSINESS_SLOT(IQorChatMessageItem, GetReceiverJID, 7),
        BUSINESS_SLOT(IQorChatMessageItem, GetSenderName, 8),
        BUSINESS_SLOT(IQorChatMessageItem, GetReceiverName, 9),
        BUSINESS_SLOT(IQorChatMessageItem, GetSendTime, 10),
        BUSINESS_SLOT(IQorChatMessageItem, IsFile, 11),
        BUSINESS_SLOT(IQorChatMessageItem, IsDownloadFile, 12),
        BUSINESS_SLOT(IQorChatMessageItem, GetFileURL, 13),
        BUSINESS_SLOT(IQorChatMessageItem, GetFileName, 14),
        BUSINESS_SLOT(IQorChatMessageItem, GetFileSize, 15),
        BUSINESS_SLOT(IQorChatMessageItem, GetLocalFilePath, 16),
        BUSINESS_SLOT(IQorChatMessageItem, GetFileTransferInfo, 17),
        BUSINESS_SLOT(IQorChatMessageItem, IsDownloaded, 18),
        BUSINESS_SLOT(IQorChatMessageItem, IsUploaded, 19),
    });
    // A const object without an initialiser compiles only if the record's default construction is
    // provided for, by a constructor or by default values on its fields. Taking those away from
    // the record breaks the build here.
    const QorChatFileTransferInfo_s info;
    // The fields are listed in the order they must have in memory. No byte offset is written down,
    // so this ties down their sequence and not their sizes.
    expectFieldsInOrder({
        BUSINESS_FIELD(info, state),
        BUSINESS_FIELD(info, percentage),
        BUSINESS_FIELD(info, bitsPerSecond),
        BUSINESS_FIELD(info, transferredSize),
        BUSINESS_FIELD(info, error),
    });
}
