// The join-audio window's tab strip: widths by the user's audio connection,
// removing and adding tabs, the arrow keys, clicks, titles.
#include "AudioMeetingTestSupport.h"
#include "VCommonUI/VMProductBuildMgr.h"
#include "audio/joinaudio/VMAudioTabItem.h"
#include "audio/joinaudio/VMAudioTabView.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfStatus.h"
#include "business/ITNMeetingItem.h"
#include "sim/SimConfContext.h"
#include "sim/SimConfStatus.h"
#include "sim/SimMeetingItem.h"


namespace confui::test {
namespace {

// These are key codes. They happen to equal the tags of the first two tabs, 123 and 124, but have
// nothing to do with them.
constexpr uint16_t kLeftArrow = 123;
constexpr uint16_t kRightArrow = 124;

// Fixture with the strip in its full state. In all the tests tag 123 is the dial-in tab, 124
// Computer Audio and 125 Call Me.
class AudioTabStripTest : public AudioMeetingTest {
protected:
    // The meeting offers every way in before it gets ready, so the window
    // keeps all three tabs.
    bool readyAtStart() const override { return false; }
    void SetUp() override
    {
        AudioMeetingTest::SetUp();
        // A fatal failure in the base SetUp() returns from that function alone, so it has to be
        // checked here before the meeting is touched.
        if (HasFatalFailure())
            return;
        auto& context = confApp().confContext();
        context.answers().set(&IQorConfContext::GetPhoneCallInNumber, IQorConfContext::QorString("+1 555 0100"));
        // The call-out type is an answer of the meeting item, so the item is switched on before it
        // is given one.
        context.setHasMeetingItem(true);
        context.meetingItem()->setAnswer(&ITNMeetingItem::GetCallOutType, 2);
        ASSERT_TRUE(makeMeetingReady(layer()));
    }
    VMAudioTabView& strip() const { return *controller().tabView(); }
    // Needs a tab that is there, as the result is dereferenced; the cases below therefore list no
    // places for removed tags.
    ui::Rect frameOf(long tag) const { return strip().getTabItemWithTag(tag)->frame(); }
    // The left edge and the width. Pairs compare exactly, which works here because the strip's 600
    // points divide into whole numbers.
    std::pair<double, double> place(long tag) const { return { frameOf(tag).origin.x, frameOf(tag).size.width }; }
    using Place = std::pair<double, double>;
};

TEST_F(AudioTabStripTest, JoinedByComputerTheComputerAudioTabIsWiderWhileAllThreeAreThere)
{
    // All the places below are worked out from this width: 600 / 3 = 200, 600 / 2 = 300, and 180 +
    // 240 + 180 = 600 for the wider middle tab.
    ASSERT_EQ(strip().frame().size.width, 600);
    struct Case {
        const char* what;
        int32_t type;
        std::vector<long> removed;
        std::vector<std::pair<long, Place>> places;
    };
    // The type is 0 for computer audio, 1 for telephone and 2 for not joined. The fourth case
    // shows that type 0 alone does not widen the tab: with two tabs left, both get 300.
    const Case cases[] = {
        { "joined by computer, three tabs", 0, {}, { { 123, { 0, 180 } }, { 124, { 180, 240 } }, { 125, { 420, 180 } } } },
        { "not joined, three tabs", 2, {}, { { 123, { 0, 200 } }, { 124, { 200, 200 } }, { 125, { 400, 200 } } } },
        { "joined by telephone, three tabs", 1, {}, { { 123, { 0, 200 } }, { 124, { 200, 200 } }, { 125, { 400, 200 } } } },
        { "joined by computer, two tabs share equally", 0, { 125 }, { { 123, { 0, 300 } }, { 124, { 300, 300 } } } },
        { "without Dial In, Computer Audio starts at 0", 2, { 123 }, { { 124, { 0, 300 } }, { 125, { 300, 300 } } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setAudio(c.type, false);
        // Brings back a tab that the case before removed. For tabs still there the calls add
        // nothing, as the next test shows for the strip.
        controller().addTelephonyTab();
        controller().addVoipTab();
        controller().addCallMeTab();
        for (long tag : c.removed)
            strip().removeTabWithTag(tag);
        strip().relayout();
        for (const auto& [tag, expected] : c.places)
            EXPECT_EQ(place(tag), expected) << "tab " << tag;
        EXPECT_FLOAT_EQ(strip().getAllTabsWidth(), 600);
    }
}

TEST_F(AudioTabStripTest, AddingATagThatIsThereOnlyRetitlesIt)
{
    auto before = strip().getTabItemWithTag(124);
    // Kept for comparison: the second add passes no image, and that must not wipe the one the tab
    // has.
    const auto image = before->image();
    strip().addItemWithTitle("Renamed", 124, nullptr, nullptr);
    EXPECT_EQ(strip().getTabItemWithTag(124), before);
    EXPECT_EQ(before->title(), "Renamed");
    EXPECT_EQ(before->image(), image);
    EXPECT_EQ(strip().subviews().size(), 3u);
    strip().setItemTitle("", 124);
    strip().setItemTitle("Nobody", 999);
    EXPECT_EQ(before->title(), "Renamed") << "an empty title or a missing tab changes nothing";
}

TEST_F(AudioTabStripTest, ArrowKeysWalkTheTabsRoundTheEndsAndTellTheOwnerEachTime)
{
    audio()->showAudioInfoWindow();
    // Starting at the last tab makes the first right arrow go round the end.
    controller().selecteAudioTabWithTag(125);
    ASSERT_EQ(window()->firstResponder(), strip().getTabItemWithTag(125));
    struct Case {
        uint16_t key;
        long selected;
        int32_t shownTab;
    };
    // Added in the order 123, 124, 125.
    const Case cases[] = { { kRightArrow, 123, 123 }, { kLeftArrow, 125, 125 }, { kLeftArrow, 124, 124 }, { kRightArrow, 125, 125 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        sendKey(window(), c.key, {});
        EXPECT_EQ(strip().getSelectedTabTag(), c.selected);
        // The strip's selection and the controller's page are separate states, so both are read
        // after each key.
        EXPECT_EQ(controller().getSelectedTab(), c.shownTab) << "the owner showed the tab's page";
        // The focus has to move along with the selection, since the next key goes to the window's
        // first responder.
        EXPECT_EQ(window()->firstResponder(), strip().getTabItemWithTag(c.selected));
        EXPECT_EQ(strip().getTabItemWithTag(c.selected)->state(), ui::ControlState::On);
    }
}

TEST_F(AudioTabStripTest, ClickingTheSelectedTabTellsTheOwnerNothing)
{
    audio()->showAudioInfoWindow();
    controller().selecteAudioTabWithTag(124);
    // The owner's page is changed behind the strip's back; a click the
    // owner heard of would put the Computer Audio page back.
    controller().hideComputerAudioView();
    controller().showCallInView();
    clickView(strip().getTabItemWithTag(124));
    // 123 is the page showCallInView() put up, while the strip still has 124 selected. Had the
    // click been passed on, this would read 124.
    EXPECT_EQ(controller().getSelectedTab(), 123);
    EXPECT_EQ(strip().getTabItemWithTag(124)->state(), ui::ControlState::On);

    // The counterpart: a click on another tab does reach the owner, so the silence above is not
    // due to clicks getting lost.
    clickView(strip().getTabItemWithTag(125));
    EXPECT_EQ(controller().getSelectedTab(), 125);
    EXPECT_EQ(strip().getTabItemWithTag(124)->state(), ui::ControlState::Off);
}

TEST_F(AudioTabStripTest, TitlesSayWhichWayTheUserIsConnected)
{
    struct Case {
        const char* what;
        VMProductBuildMgr::Edition edition;
        int32_t type;
        const char* callOutNumber;
        const char* dialIn;
        const char* computer;
        const char* callMe;
    };
    // The last two cases share type 1, and the call-out number decides which of the two telephone
    // tabs is marked as connected. The edition changes the dial-in title while the user is not
    // dialled in.
    const Case cases[] = {
        { "not joined", VMProductBuildMgr::Edition::VelaUs, 2, "", "Phone Call", "Computer Audio", "Call Me" },
        { "not joined, KWM", VMProductBuildMgr::Edition::KWM, 2, "", "Dial In", "Computer Audio", "Call Me" },
        { "by computer", VMProductBuildMgr::Edition::VelaUs, 0, "", "Phone Call", "Computer Audio - Connected", "Call Me" },
        { "dialled in", VMProductBuildMgr::Edition::VelaUs, 1, "", "Dial In - Connected", "Computer Audio", "Call Me" },
        { "called by the service", VMProductBuildMgr::Edition::VelaUs, 1, "+1 555 0199", "Phone Call", "Computer Audio", "Call Me - Connected" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set for each case because the edition is held statically; KWM would otherwise carry over
        // into the cases after it.
        VMProductBuildMgr::setEdition(c.edition);
        setAudio(c.type, false);
        confApp().confStatus().answers().set(&IQorConfStatus::GetCallOutNumber, IQorConfStatus::QorString(c.callOutNumber));
        // The call-out number changes after setAudio(), so the titles are worked out again here
        // with both values in place.
        controller().updateTabButtons();
        EXPECT_EQ(strip().getTabItemWithTag(123)->title(), c.dialIn);
        EXPECT_EQ(strip().getTabItemWithTag(124)->title(), c.computer);
        EXPECT_EQ(strip().getTabItemWithTag(125)->title(), c.callMe);
    }
}

TEST_F(AudioTabStripTest, ASelectedTabDrawsItsImageBeforeTheTitleAsOneCentredGroup)
{
    auto item = strip().getTabItemWithTag(124);
    // The image belongs to the selected state, so the tab is switched on before the two rectangles
    // are read.
    item->setState(ui::ControlState::On);
    const ui::Rect title = item->titleRect();
    const ui::Rect image = item->imageRect();
    if (item->alternateImage()) {
        EXPECT_EQ(image.origin.x + image.size.width + VMAudioTabItem::kImageTitleGap, title.origin.x);
        const double left = image.origin.x;
        const double right = item->bounds().size.width - (title.origin.x + title.size.width);
        // The margins left and right of the group may differ by up to a point, which leaves room
        // for rounding to whole points.
        EXPECT_NEAR(left, right, 1.0);
    } else {
        EXPECT_EQ(title.origin.x, (item->bounds().size.width - title.size.width) / 2) << "without an image the title is centred";
    }
    // Far wider than the tab, so centring would give a negative left edge. The group begins at 0
    // instead, and the title follows the image or, without one, starts at 0 itself.
    item->setTitle(std::string(200, 'x'));
    EXPECT_EQ(item->titleRect().origin.x, item->alternateImage() ? item->alternateImage()->size().width + 7 : 0)
        << "a title too long starts right after the image";
}

} // namespace
} // namespace confui::test
