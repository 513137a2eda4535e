// Live streaming: the channel list's answers, starting, viewing, copying and
// stopping a stream, and the time-out tip.
#include <gtest/gtest.h>

#include "RecordMeetingTestSupport.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfStatus.h"
#include "sim/SimConfStatus.h"
#include "ui/Pasteboard.h"
#include "ui/Workspace.h"

namespace confui::test {
namespace {

// Drives the live stream manager behind live() and checks what it answers, opens, copies and tips.
// Tests that need channels build records with liveChannelRecord and hand them to the simulated
// conference status through setChannels. What the manager does is then caught at its edges: opened
// pages through the workspace opener, copied text on the pasteboard, tips and alerts through the
// base fixture, and business calls through calls().
tagQorLiveChannel liveChannelRecord(const char* key, const char* name, bool connecting, bool liveOn, const char* viewer = "")
{
    tagQorLiveChannel made;
    made.key = key;
    made.name = name;
    made.viewerURL = viewer;
    made.connecting = connecting ? 1 : 0;
    made.liveOn = liveOn ? 1 : 0;
    return made;
}

class LiveStreamTest : public RecordMeetingTest {
protected:
    // The opener captures this fixture while the workspace is shared, so it is cleared before the
    // fixture goes away. Left in place, a later open would write into a destroyed vector.
    void TearDown() override
    {
        ui::Workspace::sharedWorkspace()->setOpener({});
        RecordMeetingTest::TearDown();
    }
    void setChannels(std::vector<tagQorLiveChannel> channels) { confApp().confStatus().setLiveStreamChannels(std::move(channels)); }
    // The returned vector is a copy taken before a page could open through this opener, so tests
    // read the member opened after acting.
    std::vector<std::string> openBrowser()
    {
        ui::Workspace::sharedWorkspace()->setOpener([this](const ui::OpenRequest& request) {
            opened.push_back(request.target);
            return true;
        });
        return opened;
    }
    std::vector<std::string> opened;
};

TEST_F(LiveStreamTest, KeysComeFromTheFirstMatchingChannelWithAKey)
{
    // The three records separate the rules. The first is live but has no key and is passed over,
    // "a" is only connecting and so answers just the on-or-connecting question, and "b" is the
    // first that is live.
    setChannels({ liveChannelRecord("", "no key", false, true), liveChannelRecord("a", "A", true, false), liveChannelRecord("b", "B", false, true) });
    EXPECT_EQ(live()->getLiveOnOrConnectingChannelKey(), std::optional<std::string>("a"));
    EXPECT_EQ(live()->getLiveOnChannelKey(), std::optional<std::string>("b"));
    EXPECT_EQ(live()->getLiveOnChannelKeys(), std::optional<std::vector<std::string>>(std::vector<std::string> { "b" }));
    EXPECT_TRUE(live()->isLiveStreamAvailable());
}

TEST_F(LiveStreamTest, WithoutChannelsNothingIsAnswered)
{
    EXPECT_FALSE(live()->isLiveStreamAvailable());
    EXPECT_EQ(live()->getLiveOnChannelKey(), std::nullopt);
    EXPECT_EQ(live()->getLiveOnChannelKeys(), std::nullopt);
    // A list without a live channel gives an empty vector, while no list at all gives nullopt, so
    // a caller can tell the two apart.
    setChannels({ liveChannelRecord("a", "A", false, false) });
    EXPECT_EQ(live()->getLiveOnChannelKeys(), std::optional<std::vector<std::string>>(std::vector<std::string> {}));
}

TEST_F(LiveStreamTest, ANameIsTheFirstNonEmptyOneOfItsKey)
{
    // Both records share the key "k". The empty name of the first does not end the search, so the
    // second one's name is found.
    setChannels({ liveChannelRecord("k", "", false, true), liveChannelRecord("k", "Second", false, true) });
    EXPECT_EQ(live()->getChannelNameForChannelKey("k"), std::optional<std::string>("Second"));
    EXPECT_EQ(live()->getChannelNameForChannelKey("other"), std::nullopt);
}

TEST_F(LiveStreamTest, NamesByPositionStayInsideTheList)
{
    setChannels({ liveChannelRecord("a", "A", false, false), liveChannelRecord("b", "", false, false) });
    struct Case {
        int32_t index;
        std::optional<std::string> name;
    };
    // Positions -1 and 2 lie just outside the two entries. Position 1 is inside, but its empty
    // name is answered with nullopt as well.
    const Case cases[] = { { -1, std::nullopt }, { 0, "A" }, { 1, std::nullopt }, { 2, std::nullopt } };
    for (const Case& c : cases)
        EXPECT_EQ(live()->getChanelNameForIndex(c.index), c.name) << c.index;
}

TEST_F(LiveStreamTest, ATimeOutTipsWithTheChannelsNameOnlyForAChannelInTheList)
{
    setChannels({ liveChannelRecord("a", "Stream A", true, false) });
    confApp().confContext().flags().webinar = true;
    // The position is unsigned, so -1 arrives as 4294967295. With one channel in the list, both it
    // and 1 are past the end and must stay silent.
    live()->liveStreamStartTimeOut(static_cast<uint32_t>(-1));
    live()->liveStreamStartTimeOut(1);
    EXPECT_EQ(tipsShown(), RecordLog {});
    live()->liveStreamStartTimeOut(0);
    EXPECT_EQ(tipsShown(), RecordLog { "Unable to stream your webinar to Stream A.\nYou need to restart steaming." });
}

TEST_F(LiveStreamTest, CopyingPutsTheViewerAddressOnThePasteboard)
{
    setChannels({ liveChannelRecord("a", "A", false, true, "https://viewer.test/a") });
    live()->copyViewerURLForChannelkey(std::string("a"));
    EXPECT_EQ(ui::Pasteboard::generalPasteboard()->stringForType(), std::optional<std::string>("https://viewer.test/a"));
    EXPECT_EQ(tipsShown(), RecordLog { "The streaming link has been copied to the clipboard" });
    // Without this the first copy's tip would still be in the log, and the check for the missing
    // key could not show that nothing was added.
    clearCentredTips();
    live()->copyViewerURLForChannelkey(std::string("missing"));
    EXPECT_EQ(tipsShown(), RecordLog {});
}

TEST_F(LiveStreamTest, ARefusedStopIsToldAndAnAcceptedOneIsNot)
{
    // This stop runs on the simulation's default answer, the later one on a scripted true. One
    // alert for two counted calls shows that a stop without a key still reaches the business
    // layer.
    live()->stopLiveStreamForKey(std::nullopt);
    confApp().confStatus().answers().set(&IQorConfStatus::StopLiveStream, true);
    live()->stopLiveStreamForKey(std::string("any"));
    EXPECT_EQ(alertsShown(), RecordLog { "0:Stop live stream failed!" });
    EXPECT_EQ(calls().count(&IQorConfStatus::StopLiveStream), 2u);
}

TEST_F(LiveStreamTest, StartingOpensTheChannelsStartPage)
{
    openBrowser();
    // The start page comes from the conference context and no channel list is set here. Only "a"
    // has an address, so the unknown and the empty key open nothing.
    confApp().confContext().setLiveStreamStartURL("a", "https://start.test/a");
    live()->startLiveStreamForChannelKey("unknown");
    live()->startLiveStreamForChannelKey("");
    live()->startLiveStreamForChannelKey("a");
    EXPECT_EQ(opened, std::vector<std::string> { "https://start.test/a" });
}

TEST_F(LiveStreamTest, ViewingOpensTheViewerPage)
{
    openBrowser();
    // Unlike the start page, the viewer page's address is taken from the channel's own record.
    setChannels({ liveChannelRecord("a", "A", false, true, "https://viewer.test/a") });
    live()->openViewerURLForChannelkey(std::string("a"));
    EXPECT_EQ(opened, std::vector<std::string> { "https://viewer.test/a" });
}

TEST_F(LiveStreamTest, TheGalleryChoiceGoesToTheStream)
{
    live()->setLayoutMode(true);
    EXPECT_EQ(calls().last(&IQorConfStatus::SetLiveStreamLayout).arguments, std::tuple(true));
}

} // namespace
} // namespace confui::test
