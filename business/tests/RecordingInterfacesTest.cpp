/*
 * Pins the binary contract of recording and live streaming: the places of methods in their
 * interfaces, the byte offsets of the layout records, and the field order of a live channel. A
 * last test checks behaviour instead, namely that a copied channel record owns its strings. The
 * first kinds of check guard against reordered declarations, which would still compile; the last
 * guards against copies that share storage with their source.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "SlotTestSupport.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfStatus.h"
#include "business/IQorRecordAPI.h"
#include "business/ITNMeetingItem.h"
#include "business/QorConfRecords.h"
#include "business/RecordLayout.h"

using business::test::expectSlots;

namespace {

TEST(RecordingInterfacesTest, RecordingSlots)
{
    // From 50 to 61 the settings come in pairs, the getter at an even place and its setter right
    // after it, as with GetDefaultRecordPath at 50 and SetDefaultRecordPath at 51. A new setting
    // put between two pairs would shift all the later ones by two.
    expectSlots({
        BUSINESS_SLOT(IQorRecordAPI, GetMyRecordingStatus, 4),
        BUSINESS_SLOT(IQorRecordAPI, GetMyLocalRecordState, 31),
        BUSINESS_SLOT(IQorRecordAPI, GetLocalRecordStatus, 32),
        BUSINESS_SLOT(IQorRecordAPI, GetCloudRecordStatus, 33),
        BUSINESS_SLOT(IQorRecordAPI, IsLocalRecordPaused, 34),
        BUSINESS_SLOT(IQorRecordAPI, IsCloudRecordPaused, 35),
        BUSINESS_SLOT(IQorRecordAPI, IsCloudRecordInProgress, 36),
        BUSINESS_SLOT(IQorRecordAPI, IsMeetingCloudRecordInProgress, 37),
        BUSINESS_SLOT(IQorRecordAPI, CanStartLocalRecord, 38),
        BUSINESS_SLOT(IQorRecordAPI, CanStartCloudRecord, 39),
        BUSINESS_SLOT(IQorRecordAPI, GetRecordPath, 40),
        BUSINESS_SLOT(IQorRecordAPI, StartRecord, 41),
        BUSINESS_SLOT(IQorRecordAPI, StopRecord, 42),
        BUSINESS_SLOT(IQorRecordAPI, PauseLocalRecord, 43),
        BUSINESS_SLOT(IQorRecordAPI, ResumeLocalRecord, 44),
        BUSINESS_SLOT(IQorRecordAPI, PauseCloudRecord, 45),
        BUSINESS_SLOT(IQorRecordAPI, ResumeCloudRecord, 46),
        BUSINESS_SLOT(IQorRecordAPI, UpdateRecordLayout, 47),
        BUSINESS_SLOT(IQorRecordAPI, SetScreenResolution, 48),
        BUSINESS_SLOT(IQorRecordAPI, GetLocalSaveFolder, 49),
        BUSINESS_SLOT(IQorRecordAPI, GetDefaultRecordPath, 50),
        BUSINESS_SLOT(IQorRecordAPI, SetDefaultRecordPath, 51),
        BUSINESS_SLOT(IQorRecordAPI, IsRecordAudioTrackOn, 52),
        BUSINESS_SLOT(IQorRecordAPI, SetRecordAudioTrackOn, 53),
        BUSINESS_SLOT(IQorRecordAPI, IsOptimizeForThirdEditorOn, 54),
        BUSINESS_SLOT(IQorRecordAPI, SetOptimizeForThirdEditorOn, 55),
        BUSINESS_SLOT(IQorRecordAPI, IsAddTimestampOn, 56),
        BUSINESS_SLOT(IQorRecordAPI, SetAddTimestampOn, 57),
        BUSINESS_SLOT(IQorRecordAPI, IsRecordDuringSharingOn, 58),
        BUSINESS_SLOT(IQorRecordAPI, SetRecordDuringSharingOn, 59),
        BUSINESS_SLOT(IQorRecordAPI, IsSideBySideRecordOn, 60),
        BUSINESS_SLOT(IQorRecordAPI, SetSideBySideRecordOn, 61),
    });
}

TEST(RecordingInterfacesTest, MeetingSlotsOfRecordingAndLiveStreaming)
{
    // The share tests pin other entries of IQorConfContext, among them 219 just before this run
    // and 227 soon after it, so the two tables have to change together.
    expectSlots({
        BUSINESS_SLOT(IQorConfContext, IsLocalRecordDisabled, 220),
        BUSINESS_SLOT(IQorConfContext, IsCloudRecordHandsOff, 221),
        BUSINESS_SLOT(IQorConfContext, GetRecordingManagementURL, 222),
        BUSINESS_SLOT(IQorConfContext, NeedCloudStorageCheck, 223),
        BUSINESS_SLOT(IQorConfContext, SetLocalRecordFolder, 224),
        BUSINESS_SLOT(IQorConfContext, GetLiveStreamStartURL, 225),
        BUSINESS_SLOT(IQorConfStatus, IsCloudRecordConnecting, 64),
        BUSINESS_SLOT(IQorConfStatus, StopLiveStream, 65),
        BUSINESS_SLOT(IQorConfStatus, SetLiveStreamLayout, 66),
        BUSINESS_SLOT(IQorConfStatus, SetAttendeeVideoLayout, 67),
        BUSINESS_SLOT(IQorConfMgrAPI, CheckCloudStorage, 187),
        BUSINESS_SLOT(ITNMeetingItem, GetMeetingType, 202),
    });
}

// The layout and its blocks are laid out as the recording engine reads them.
TEST(RecordingInterfacesTest, RecordLayoutOffsets)
{
    // The size is also the stride: in an array of blocks, the third one starts at byte 80. The
    // offsets add up to it, with 4 bytes each for userId and kind, then 16 for viewRect (8 to 24)
    // and 16 for destRect (24 to 40).
    EXPECT_EQ(sizeof(RecordLayoutBlock), 40u);
    EXPECT_EQ(offsetof(RecordLayoutBlock, userId), 0u);
    EXPECT_EQ(offsetof(RecordLayoutBlock, kind), 4u);
    EXPECT_EQ(offsetof(RecordLayoutBlock, viewRect), 8u);
    EXPECT_EQ(offsetof(RecordLayoutBlock, destRect), 24u);
    EXPECT_EQ(offsetof(RecordLayout, count), 0u);
    EXPECT_EQ(offsetof(RecordLayout, layoutType), 4u);
    // Two 4-byte steps for count and layoutType put the blocks at 8; a field added before them
    // would move them.
    EXPECT_EQ(offsetof(RecordLayout, blocks), 8u);
}

TEST(RecordingInterfacesTest, LiveChannelFieldsInOrder)
{
    const tagQorLiveChannel channel;
    business::test::expectFieldsInOrder({ BUSINESS_FIELD(channel, key), BUSINESS_FIELD(channel, name), BUSINESS_FIELD(channel, viewerURL),
                                          BUSINESS_FIELD(channel, connecting), BUSINESS_FIELD(channel, liveOn) });
}

// A record taken out of a channel list is its own: the list can be disposed
// of (every record's strings freed, then the storage) and the copy still
// reads the same, as the menus read a record after the list is gone.
TEST(RecordingInterfacesTest, ACopiedLiveChannelOutlivesItsList)
{
    const std::string longKey(200, 'k'); // beyond any small-string storage
    tagQorLiveChannel copy;
    {
        // The inner scope makes sure the list is destroyed before the copy is read.
        std::vector<tagQorLiveChannel> list(2);
        list[1].key = longKey.c_str();
        list[1].name = "Tube";
        list[1].viewerURL = "https://watch.example/t";
        list[1].connecting = 0;
        list[1].liveOn = 7;
        // This assignment is what the test is about: it must duplicate the strings, not just take
        // over pointers to them.
        copy = list[1];
        // Changing the source after the copy exposes shared text even before memory is freed.
        list[1].name = "changed";
        // Clearing destroys the records but keeps the vector's capacity, so the next call asks for
        // the storage to be released too.
        list.clear();
        list.shrink_to_fit();
    }
    // Wrapping both sides as std::string compares characters; comparing the raw pointers would
    // only compare addresses.
    EXPECT_EQ(std::string(copy.key.c_str()), longKey);
    EXPECT_EQ(std::string(copy.name.c_str()), "Tube");
    EXPECT_EQ(std::string(copy.viewerURL.c_str()), "https://watch.example/t");
    EXPECT_EQ(copy.connecting, 0);
    EXPECT_EQ(copy.liveOn, 7);
}

} // namespace
