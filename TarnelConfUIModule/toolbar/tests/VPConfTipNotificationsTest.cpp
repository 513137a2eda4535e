// The meeting's pop-up tip requests to the pre-meeting module: invitations
// sent (only successful invitees are named), low bandwidth and a camera
// error, none of them while the user sends a share.
#include "confui/test/QueryHelperTestSupport.h"

#include <optional>
#include <ostream>
#include <string>

#include "base/test/NotificationRecorder.h"
#include "core/ConfTipNotifications.h"
#include "core/VPConfEventHandler.h"
#include "toolbar/VPConfTipNotifications.h"

namespace confui::test {
namespace {

// What one pop-up request asked for; "-" for an absent key.
struct PopUpTipRequest {
    std::string title;
    std::string message;
    int32_t type { 0 };
    // Comparing the three fields lets a test match whole lists of requests, so an extra, missing
    // or reordered request fails just as a wrong text does.
    bool operator==(const PopUpTipRequest&) const = default;
};

std::ostream& operator<<(std::ostream& out, const PopUpTipRequest& r)
{
    return out << "{" << r.title << " | " << r.message << " | " << r.type << "}";
}

class VPConfTipNotificationsTest : public MeetingTest, public QueryHelpers {
protected:
    // The requests the module makes for one notification.
    std::vector<PopUpTipRequest> requestsFor(const std::string& name, const base::Value& param)
    {
        // The recorder has to exist before the notification goes out, and no time is advanced
        // before it is read, so a request counts only if it is made during the call.
        base::test::NotificationRecorder recorder({ kNotiConfPoppingUpTipRequest });
        VPConfEventHandler::notifyObject(name, param);
        std::vector<PopUpTipRequest> requests;
        for (const auto& n : recorder.notifications()) {
            const auto& info = *n.userInfo();
            // Looking for the key first keeps an absent text ("-") apart from one that is present
            // but empty.
            auto text = [&](const char* key) { return info.contains(key) ? info[key].stringValue() : std::string("-"); };
            requests.push_back({ text("Param_ConfPoppingUpTipName"), text(kParamConfPoppingUpTipMessage),
                                 info[kParamConfPoppingUpTipType].intValue() });
        }
        return requests;
    }
    std::vector<PopUpTipRequest> qualityRequestsFor(int32_t type)
    {
        base::test::NotificationRecorder recorder({ kNotiConfPoppingUpTipRequest });
        VPConfEventHandler::notifyDict("Noti_Conf_Quality", base::Dictionary { { "Param_ConfQuality_Type", type },
                                                                                { "Param_ConfQuality_Score", 3 } });
        std::vector<PopUpTipRequest> requests;
        for (const auto& n : recorder.notifications())
            requests.push_back({ "-", (*n.userInfo())[kParamConfPoppingUpTipMessage].stringValue(),
                                 (*n.userInfo())[kParamConfPoppingUpTipType].intValue() });
        return requests;
    }
};

TEST_F(VPConfTipNotificationsTest, InvitationResultsNameAndCountOnlyTheInviteesReached)
{
    struct Case {
        const char* xml;
        std::string message;
    };
    // FBIM and Email invitees are joined in document order. One, two or three names are spelled
    // out; with five, the first two are named and 5 - 2 = 3 become "others". A buddy marked
    // success="0" is left out, so of A and a failed B only A is named.
    const Case cases[] = {
        { "<R><FBIM><Buddy>A</Buddy><Buddy>B</Buddy></FBIM>"
          "<Email><Buddy>c@x</Buddy><Buddy>d@x</Buddy><Buddy>e@x</Buddy></Email></R>",
          "A, B and 3 others have been invited." },
        { "<R><Email><Buddy>A</Buddy></Email></R>", "A has been invited." },
        { "<R><FBIM><Buddy>A</Buddy><Buddy>B</Buddy></FBIM></R>", "A and B have been invited." },
        { "<R><FBIM><Buddy>A</Buddy><Buddy>B</Buddy></FBIM><Email><Buddy>C</Buddy></Email></R>",
          "A, B and C have been invited." },
        { "<R><FBIM><Buddy>A</Buddy></FBIM><Email><Buddy success=\"0\" reason=\"3\">B</Buddy></Email></R>",
          "A has been invited." },
        { "<R><Email><Buddy success=\"0\" reason=\"3\">B</Buddy></Email></R>", "-" },
        { "no document", "-" },
        { "", "-" },
    };
    // Exactly one request of type 1 is expected in each case, even where nobody was reached or the
    // text is no XML: the request then goes out without a message.
    for (const Case& c : cases)
        EXPECT_EQ(requestsFor("Noti_Invitation_Sent", base::Value(c.xml)), (std::vector<PopUpTipRequest> { { "-", c.message, 1 } }))
            << c.xml;
}

TEST_F(VPConfTipNotificationsTest, BandwidthAndCameraTipsAreWarnings)
{
    // Types 14, 11 and 15 choose video, audio and screen share as the end of one sentence, and the
    // request carries type 2.
    EXPECT_EQ(qualityRequestsFor(14),
              (std::vector<PopUpTipRequest> { { "-", "Your network bandwidth is not sufficient for high quality video", 2 } }));
    EXPECT_EQ(qualityRequestsFor(11),
              (std::vector<PopUpTipRequest> { { "-", "Your network bandwidth is not sufficient for high quality audio", 2 } }));
    EXPECT_EQ(qualityRequestsFor(15), (std::vector<PopUpTipRequest> {
                                          { "-", "Your network bandwidth is not sufficient for high quality screen share", 2 } }));
    // Type 12 is put to the function directly: no medium is appended, so the sentence ends in its
    // trailing space.
    EXPECT_EQ(VPConfTipNotifications::getQualityMsgByType(12, 0), "Your network bandwidth is not sufficient for high quality ")
        << "no medium for another type";
    const auto camera = requestsFor("Noti_Device_CamErr", base::Value());
    ASSERT_EQ(camera.size(), 1u);
    EXPECT_EQ(camera.front().title, "Can't start video");
    EXPECT_EQ(camera.front().type, 2);
}

TEST_F(VPConfTipNotificationsTest, NothingReachesThePreMeetingSideWhileSendingAShare)
{
    // Status 2 is a share being sent. It is set before the recorders are made, and each of the
    // three kinds of notification must then yield an empty list, not a request without a message.
    confApp().share().setShareStatus(2);
    EXPECT_TRUE(requestsFor("Noti_Device_CamErr", base::Value()).empty());
    EXPECT_TRUE(requestsFor("Noti_Invitation_Sent", base::Value("<R><FBIM><Buddy>A</Buddy></FBIM></R>")).empty());
    EXPECT_TRUE(qualityRequestsFor(14).empty());
}

TEST_F(VPConfTipNotificationsTest, AfterCleanUpNothingIsObserved)
{
    auto notifications = VPConfTipNotifications::create();
    // The fixture's own instance answers too, so one notification gives two requests while both
    // observe. After cleanUp() the count falls to 1, not 0, as only this instance has stopped.
    EXPECT_EQ(requestsFor("Noti_Device_CamErr", base::Value()).size(), 2u) << "the loader's and this one";
    notifications->cleanUp();
    EXPECT_EQ(requestsFor("Noti_Device_CamErr", base::Value()).size(), 1u);
}

} // namespace
} // namespace confui::test
