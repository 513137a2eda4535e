// The facade's direct-share requests: what a typed key or meeting ID becomes,
// and how the presentation status is read.
#include "core/tests/UtilHelperTestSupport.h"
#include "ptui/test/PreMeetingTest.h"

#include "VCommonUI/VMProductBuildMgr.h"
#include "business/DirectShareRecords.h"
#include "business/ITNPTAppAPI.h"
#include "business/ITTNPTUserProfile.h"

namespace ptui::test {
namespace {

// Drives the facade's direct-share calls against the simulated business layer and checks both
// sides: the answer the caller gets and the request that reached the layer. A test sets an answer
// on the simulated API, calls the facade, then reads the call log back through requests(), which
// turns each recorded request into one comparable string. The log keeps growing during a test, so
// a check on a single call has to clear it first. The remaining tests feed in a status, option
// word or edition and check the yes or no derived from it.
class VPPTUtilHelperDirectShareTest : public PreMeetingTest {
protected:
    // The requests sent, as "type key number".
    std::vector<std::string> requests()
    {
        std::vector<std::string> result;
        for (const auto& call : calls().calls(&ITNPTAppMeetingAPI::SendDirectShareRequest)) {
            const DirectShareRequest_s& request = call.arg<0>();
            result.push_back(std::to_string(request.type) + " \"" + request.key.str() + "\" "
                             + std::to_string(request.meetingNumber));
        }
        return result;
    }
};

TEST_F(VPPTUtilHelperDirectShareTest, TypedKeysAndMeetingIDsBecomeRequests)
{
    // With the layer accepting requests, a false answer in the table can only come from the facade
    // declining to send.
    ptApp().setAnswer(&ITNPTAppMeetingAPI::SendDirectShareRequest, 1);
    struct Case {
        bool meetingID;
        std::string text;
        bool answer;
        std::vector<std::string> sent;
    };
    // Codes lose their hyphens and are upper-cased, so "ab-cd" goes out as "ABCD" with type 5.
    // Meeting IDs go out as type 6 with an empty key. An ID with a letter, or one too large for 64
    // bits such as twenty nines, is still sent, with number 0. Text with nothing left once the
    // hyphens are gone sends nothing.
    const Case cases[] = {
        { false, "ab-cd", true, { "5 \"ABCD\" 0" } },
        { false, "---", false, {} },
        { false, "", false, {} },
        { true, "123-456-789", true, { "6 \"\" 123456789" } },
        { true, "12a-45", true, { "6 \"\" 0" } },
        { true, "99999999999999999999", true, { "6 \"\" 0" } },
        { true, "--", false, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Without this, requests() would also return what the earlier cases sent.
        layer().calls().clear();
        const bool answer = c.meetingID ? facade::helper().tryDirectShareWithMeetingID(c.text)
                                        : facade::helper().tryDirectShareWithPresentCode(c.text);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(requests(), c.sent);
    }
}

TEST_F(VPPTUtilHelperDirectShareTest, StartAndCancelAnswerWhatTheRequestAnswers)
{
    // No answer is set yet, so the layer refuses and cancel reports false. The request is recorded
    // all the same, which is why the expected list below starts with type 10.
    EXPECT_FALSE(facade::helper().cancelDirectShare()) << "a refused request";
    // Any nonzero answer will do here: 3 counts as success just as 1 does in the table above.
    ptApp().setAnswer(&ITNPTAppMeetingAPI::SendDirectShareRequest, 3);
    EXPECT_TRUE(facade::helper().tryDirectShareWithUltraSoundDetect(true));
    EXPECT_TRUE(facade::helper().tryDirectShareWithUltraSoundDetect(false));
    EXPECT_TRUE(facade::helper().cancelDirectShare());
    EXPECT_EQ(requests(), (std::vector<std::string> { "10 \"\" 0", "2 \"\" 0", "1 \"\" 0", "10 \"\" 0" }));
}

TEST_F(VPPTUtilHelperDirectShareTest, PresentationStatusTable)
{
    struct Case {
        int32_t status;
        bool sharing;
        bool connectedToConf;
    };
    // Only 0 and 50 read as not sharing, and only 20 and 21 as connected. Other values, even -1,
    // count as sharing without a connection.
    const Case cases[] = {
        { 0, false, false }, { 50, false, false }, { 20, true, true }, { 21, true, true },
        { 16, true, false }, { 1, true, false },   { -1, true, false },
    };
    for (const auto& c : cases) {
        ptApp().setAnswer(&ITNPTAppMeetingAPI::GetPresentationStatus, c.status);
        EXPECT_EQ(facade::helper().isInPresentSharing(), c.sharing) << c.status;
        EXPECT_EQ(facade::helper().isInPresentSharing_connectedToConf(), c.connectedToConf) << c.status;
    }
}

TEST_F(VPPTUtilHelperDirectShareTest, UltrasonicDetectionFollowsTheAccountOption)
{
    const struct {
        uint64_t options;
        bool disabled;
    } cases[] = { { 0, false }, { 0x2000, true }, { 0x1FFF, false }, { 0x6000, true } };
    // Only bit 0x2000 matters: 0x1FFF sets every bit below it and leaves detection on, while
    // 0x6000 contains it and turns detection off.
    for (const auto& c : cases) {
        ptApp().userProfile().setAnswer(&ITTNPTUserProfile::GetUserOptions, c.options);
        EXPECT_EQ(facade::helper().IsUltraSonicDisabled(), c.disabled) << c.options;
    }
}

TEST_F(VPPTUtilHelperDirectShareTest, RoomNameAndHelpPage)
{
    ptApp().setAnswer(&ITNPTAppMeetingAPI::GetDirectShareRoomName, facade::QorString("Board Room"));
    EXPECT_EQ(facade::helper().getDirectSharingRoomName(), "Board Room");
    facade::helper().showPresentSharingHelp();
    EXPECT_EQ(calls().last(&ITNPTAppPrimaryAPI::NavWebWithDefaultBrowser).arguments, std::tuple(16, facade::QorString("")));
}

TEST_F(VPPTUtilHelperDirectShareTest, AnOnPremisesDravixInstallAndThePartnerEditionsCannotShareToARoom)
{
    using Edition = VMProductBuildMgr::Edition;
    // Dravix is refused only when the stored text is "true". Base is allowed despite "true", and
    // Pardow and OX are refused despite "false", so for those the edition alone decides.
    const struct {
        Edition edition;
        const char* onPremises;
        bool enabled;
    } cases[] = {
        { Edition::Base, "true", true },     { Edition::Dravix, "false", true }, { Edition::Dravix, "true", false },
        { Edition::Pardow, "false", false }, { Edition::OX, "false", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.edition) << " " << c.onPremises);
        VMProductBuildMgr::setEdition(c.edition);
        facade::context().WriteString("com.meeting.client.isonpremversion", c.onPremises, facade::pt());
        EXPECT_EQ(facade::helper().isDirectShare2MREnabled(), c.enabled);
    }
    // The edition is set on the class, not on the fixture, so it would outlast this test. The
    // checks above do not return early, so this runs even after a failed case.
    VMProductBuildMgr::setEdition(Edition::Base);
}

} // namespace
} // namespace ptui::test
