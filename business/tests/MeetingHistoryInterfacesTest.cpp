// Slots of the meeting history item and the layout of its participant record,
// as the meeting list reads them.
#include <gtest/gtest.h>

#include "SlotTestSupport.h"
#include "business/ITNMeetingHistoryItem.h"

using business::test::expectFieldsInOrder;
using business::test::expectSlots;

TEST(MeetingHistoryInterfacesTest, HistoryItemSlots)
{
    // The eleven entries run from 0 to 10 without a gap, so an operation inserted anywhere before
    // IsCMR moves IsCMR from 10 to 11 and breaks the match.
    expectSlots({
        BUSINESS_SLOT(ITNMeetingHistoryItem, GetType, 0),
        BUSINESS_SLOT(ITNMeetingHistoryItem, GetMeetingNumber, 1),
        BUSINESS_SLOT(ITNMeetingHistoryItem, GetMeetingTopic, 2),
        BUSINESS_SLOT(ITNMeetingHistoryItem, GetJoinedTime, 3),
        BUSINESS_SLOT(ITNMeetingHistoryItem, GetDurationInMinutes, 4),
        BUSINESS_SLOT(ITNMeetingHistoryItem, GetParticipantCount, 5),
        BUSINESS_SLOT(ITNMeetingHistoryItem, GetParticipantAt, 6),
        BUSINESS_SLOT(ITNMeetingHistoryItem, GetHistoryID, 7),
        BUSINESS_SLOT(ITNMeetingHistoryItem, HasRecording, 8),
        BUSINESS_SLOT(ITNMeetingHistoryItem, GetRecordingPath, 9),
        BUSINESS_SLOT(ITNMeetingHistoryItem, IsCMR, 10),
    });
}

TEST(MeetingHistoryInterfacesTest, ParticipantRecordLayoutAndDefaults)
{
    // A const object with no initialiser compiles only while the record supplies its own defaults,
    // through member initialisers or a written constructor.
    const MeetingHistoryParticipant_s participant;
    expectFieldsInOrder({ BUSINESS_FIELD(participant, displayName), BUSINESS_FIELD(participant, avatarPath),
                          BUSINESS_FIELD(participant, snsID), BUSINESS_FIELD(participant, snsType),
                          BUSINESS_FIELD(participant, deviceID), BUSINESS_FIELD(participant, reserved) });
    // Tells a real default apart from cleared memory: a record filled with zero bytes would give 0
    // here, not 102.
    EXPECT_EQ(participant.snsType, 102);
    EXPECT_EQ(participant.reserved, 0);
}
