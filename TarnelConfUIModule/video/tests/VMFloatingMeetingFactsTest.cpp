// The floating video decisions on meeting facts that a running two-screen
// meeting does not bring about: a received share always goes to the second
// window there, comes from someone in the meeting and takes that window to
// full screen, and the display style refuses floating video to two people
// without a share before the decision is asked. The meetings it does bring
// about are tested on the ready meeting (VMFloatingVideoMgrTypesTest).
#include <gtest/gtest.h>

#include "video/floating/VMFloatingMeetingFacts.h"
#include "video/floating/VMFloatingVideoMgr.h"

namespace {

TEST(VMFloatingMeetingFactsTest, DecidesForSharesNoTwoScreenMeetingShows)
{
    struct Case {
        const char* what;
        VMFloatingMeetingFacts facts;
        bool wanted;
        int32_t typeForList;
    } cases[] = {
        { "a share in the second window with nobody else present",
          { .dual = true, .mainFullScreen = true, .receiving = true, .receivingInSecond = true, .present = 1, .userCount = 1, .videoUsersUpToTwo = 1 },
          false, kVMFloatingVideoTypeSingleSmall },
        { "a share in both windows, gallery in the meeting window",
          { .dual = true, .mainFullScreen = true, .mainGallery = true, .receiving = true, .receivingInSecond = true, .receivingInMain = true, .present = 3, .userCount = 3, .videoUsersUpToTwo = 2 },
          true, kVMFloatingVideoTypeUserList },
        { "a share only in the meeting window, gallery",
          { .dual = true, .mainFullScreen = true, .mainGallery = true, .receiving = true, .receivingInMain = true, .present = 3, .userCount = 3, .videoUsersUpToTwo = 2 },
          false, kVMFloatingVideoTypeUserList },
        { "a share only in the meeting window, without video, with another",
          { .dual = true, .receiving = true, .receivingInMain = true, .noVideoMeeting = true, .videosShowable = false, .present = 2, .userCount = 2 },
          false, kVMFloatingVideoTypeMinimal },
        { "sending while a share is in the second window, not in full screen",
          { .dual = true, .sending = true, .receiving = true, .receivingInSecond = true, .present = 2, .userCount = 2, .videoUsersUpToTwo = 2 },
          true, kVMFloatingVideoTypeUserList },
        { "no share, two present, full screen",
          { .dual = true, .mainFullScreen = true, .present = 2, .userCount = 2, .videoUsersUpToTwo = 2 },
          false, kVMFloatingVideoTypeUserList },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.facts.wantsFloating(), c.wanted) << c.what;
        EXPECT_EQ(c.facts.typeFor(kVMFloatingVideoTypeUserList), c.typeForList) << c.what;
    }
}

} // namespace
