// The More menu and the recording menu, and choosing their items.
#include "ToolbarMenuTestSupport.h"

#include "business/IQorConfContext.h"
#include "business/IQorConfStatus.h"
#include "business/IQorRecordAPI.h"
#include "confui/test/ShownAlerts.h"

#include "business/QorConfRecords.h"
#include "sim/SimConfStatus.h"
#include "ui/BindAction.h"

namespace confui::test {
namespace {

using namespace toolbar_tag;
using MoreTitles = std::vector<std::string>;

// The owner of a toolbar button's click, noting each one.
class MoreMenuClicks : public base::Object {
public:
    static std::shared_ptr<MoreMenuClicks> create() { return std::shared_ptr<MoreMenuClicks>(new MoreMenuClicks()); }
    // Notes the sender's tag and not just a count, so that a test can tell which button's click
    // arrived.
    void onClick(ui::Control& sender) { clicks.push_back(sender.tag()); }
    std::vector<long> clicks;
};

// The record keeps the live state as 1 or 0. A channel with an empty key gets no item in the menu,
// which the test with the nameless channel relies on.
QorLiveStreamChannel_s liveChannel(const char* key, const char* name, bool onAir = false)
{
    QorLiveStreamChannel_s made;
    made.key = key;
    made.name = name;
    made.liveOn = onAir ? 1 : 0;
    return made;
}

// The More menu offers a button that is wanted but not on view. These tests set both conditions by
// hand, fetch the menu and compare its titles. Tests of a choice then send the item's action and
// look at the calls recorded by the simulated meeting, or at the click received by the button.
class VPConfToolbarViewMoreMenuTest : public ToolbarMenuTest {
protected:
    // The button of the tag moved into the More menu: wanted but hidden.
    void moveIntoMore(long tag)
    {
        // The new bit is added to those already set, so buttons can be moved in one after another,
        // as the test of their order does with seven.
        toolbar->setButtonState(toolbar->buttonState() | bitOf(tag));
        toolbar->viewWithTag(tag)->setHidden(true);
    }
    void beHost() { me().info().host = true; }
};

// The buttons are moved in an order unlike the menu's, so the expected order cannot simply be the
// one in which they were hidden.
TEST_F(VPConfToolbarViewMoreMenuTest, HiddenButtonsAreOfferedInTheirOrder)
{
    for (long tag : { kChat, kShareArrow, kShare, kParticipants, kInvite, kSupport, kClosedCaption })
        moveIntoMore(tag);
    toolbar->viewWithTag(kQA)->setHidden(true); // hidden, but not wanted: not offered
    EXPECT_EQ(titlesOf(toolbar->getMoreMenu()), (MoreTitles { "Invite", "Participants", localizedText("LN_Share_21795"), "Share Screen Options", "Chat", "-",
                                                               "Closed Caption", "Support" }));
}

TEST_F(VPConfToolbarViewMoreMenuTest, UnreadChatIsCountedInItsItem)
{
    moveIntoMore(kChat);
    chat->unreadCount = 3;
    // The item has the tag of the button it replaces, so the button's tag finds it in the menu.
    auto item = itemWithTag(toolbar->getMoreMenu(), kChat);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->title(), "Chat (3)");
    EXPECT_NE(item->normalImage(), nullptr);
    // The unread count is still 3 here; showing the chat is enough to remove both the number and
    // the image.
    chat->showing = true;
    item = itemWithTag(toolbar->getMoreMenu(), kChat);
    EXPECT_EQ(item->title(), "Chat") << "no count while the chat shows";
    EXPECT_EQ(item->normalImage(), nullptr);
}

// The separator depends on the channel list having an entry, not on an item having come of it. The
// only channel is skipped for its empty key, yet Invite still follows a separator.
TEST_F(VPConfToolbarViewMoreMenuTest, AChannelListWithoutItemsStillSeparatesTheNextGroup)
{
    beHost();
    confApp().confStatus().setLiveStreamChannels({ liveChannel("", "Nameless") });
    moveIntoMore(kInvite);
    EXPECT_EQ(titlesOf(toolbar->getMoreMenu()), (MoreTitles { "-", "Invite" }));
}

TEST_F(VPConfToolbarViewMoreMenuTest, TheHostChoosesAChannelOrStopsTheStream)
{
    beHost();
    confApp().confStatus().setLiveStreamChannels({ liveChannel("k1", "Tube"), liveChannel("k2", "Cast") });
    auto menu = toolbar->getMoreMenu();
    toolbar->setMoreMenu(menu);
    EXPECT_EQ(titlesOf(menu), (MoreTitles { "Live on Tube", "Live on Cast" }));
    auto cast = itemTitled(menu, "Live on Cast");
    EXPECT_EQ(cast->accessibilityDescription(), "Live on Cast, " + localizedText("LN_Accessibility_OpenDefaultBrowser_39412") + ", " + localizedText("LN_Accessibility_Link_39412"));
    EXPECT_EQ(cast->accessibilityRoleDescription(), "menu item");
    cast->sendAction();
    EXPECT_EQ(toolbar->moreMenu(), nullptr);
    ASSERT_EQ(calls().count(&IQorConfContext::GetLiveStreamStartURL), 1u);
    // The channel is passed by its key and not by its name, so choosing Cast must hand over k2.
    EXPECT_EQ(std::get<0>(calls().last(&IQorConfContext::GetLiveStreamStartURL).arguments).str(), "k2") << "the stream starts on Cast";
    EXPECT_EQ(calls().count(&IQorConfStatus::StopLiveStream), 0u);

    // Both the meeting's stream switch and the channel's own flag are set. The separate channel
    // items then give way to a single item that stops the stream.
    confApp().confStatus().setLiveStreamOn(true);
    confApp().confStatus().setLiveStreamChannels({ liveChannel("k1", "Tube"), liveChannel("k2", "Cast", true) });
    menu = toolbar->getMoreMenu();
    EXPECT_EQ(titlesOf(menu), (MoreTitles { "Stop Live Stream" }));
    EXPECT_EQ(itemWithTag(menu, 542)->accessibilityRoleDescription(), "menu item");
    itemWithTag(menu, 542)->sendAction();
    EXPECT_EQ(calls().count(&IQorConfStatus::StopLiveStream), 1u) << "the stream stops";
    // The counts cover the whole test, so the 1 here is still the start on Cast from the first
    // half.
    EXPECT_EQ(calls().count(&IQorConfContext::GetLiveStreamStartURL), 1u) << "nothing starts again";
}

TEST_F(VPConfToolbarViewMoreMenuTest, ARecordButtonInTheMoreMenuBecomesItsRecordingItems)
{
    moveIntoMore(kRecord);
    // Local status 1 gives the item for pausing. The record button's own test uses status 2 and
    // gets the wording for resuming.
    answerRecording({ .recording = true, .local = true, .localStatus = 1 });
    confApp().user(kMe)->info().host = true;
    auto menu = toolbar->getMoreMenu();
    EXPECT_EQ(titlesOf(menu), (MoreTitles { "Pause Recording", "Stop Recording" })) << "my recording can be stopped";
    auto pause = itemWithTag(menu, 523);
    ASSERT_NE(pause, nullptr);
    // The escapes are the signs for the Shift and Command keys, followed by P.
    EXPECT_EQ(pause->shortcutField()->stringValue(), "\u21E7\u2318P");
    toolbar->setMoreMenu(menu);
    pause->sendAction();
    EXPECT_EQ(calls().count(&IQorRecordAPI::PauseLocalRecord), 1u) << "my recording pauses";
    EXPECT_EQ(calls().count(&IQorRecordAPI::StopRecord), 0u);
    EXPECT_EQ(toolbar->moreMenu(), nullptr);
}

TEST_F(VPConfToolbarViewMoreMenuTest, TheRecordMenuOffersBothKindsWhileNotRecording)
{
    answerRecording({ .cloud = true });
    auto menu = toolbar->getRecordMenu();
    EXPECT_EQ(titlesOf(menu), (MoreTitles { "Record on this Computer", "Record to the Cloud" }));
    toolbar->setRecordMenu(menu);
    toolbar->viewWithTag(kRecord)->setHidden(false);
    // Coloured beforehand, so that the null background below shows that the choice reset the
    // button.
    std::dynamic_pointer_cast<VMButton>(toolbar->viewWithTag(kRecord))->setBackgroundColor(ui::Color::whiteColor());
    // The cloud recording begins after the menu was built. The choice must therefore go by the
    // state at that moment: it asks about stopping and does not start a second recording.
    answerRecording({ .cloud = true, .cloudRunning = true });
    itemWithTag(menu, 522)->sendAction();
    EXPECT_EQ(shownCommonAlertType(*alerts), 46) << "asked whether to stop the cloud recording";
    EXPECT_EQ(calls().count(&IQorRecordAPI::StartRecord), 0u);
    EXPECT_EQ(button(kRecord)->backgroundColor(), nullptr) << "the record button's look is restored";

    // With local recording off, the cloud item alone is left, even though the cloud recording is
    // running.
    answerRecording({ .localOff = true, .cloud = true, .cloudRunning = true });
    EXPECT_EQ(titlesOf(toolbar->getRecordMenu()), (MoreTitles { "Record to the Cloud" }));
}

TEST_F(VPConfToolbarViewMoreMenuTest, ChoosingAHiddenButtonClicksIt)
{
    auto clicks = MoreMenuClicks::create();
    for (long tag : { kInvite, kParticipants }) {
        moveIntoMore(tag);
        // Binds the button itself to the recorder, so a noted click proves that the menu item
        // passed its choice on to the button.
        ui::bindAction(button(tag), clicks, &MoreMenuClicks::onClick, "onClick:");
    }
    struct Case {
        long tag;
        bool otherMenusStay;
    };
    // Invite leaves the toolbar's other menus open, while Participants closes them too. The More
    // menu closes in both cases.
    for (const Case& c : { Case { kInvite, true }, Case { kParticipants, false } }) {
        SCOPED_TRACE(c.tag);
        auto more = toolbar->getMoreMenu();
        toolbar->setMoreMenu(more);
        // Gives the toolbar a second menu, to see whether the choice reaches beyond the More menu.
        toolbar->setShareMenu(toolbar->getShareMenu());
        itemWithTag(more, c.tag)->sendAction();
        EXPECT_EQ(clicks->clicks.back(), c.tag);
        EXPECT_EQ(toolbar->moreMenu(), nullptr);
        EXPECT_EQ(toolbar->shareMenu() != nullptr, c.otherMenusStay);
    }
}

TEST_F(VPConfToolbarViewMoreMenuTest, EscapeClosesTheMenuAndRestoresItsButton)
{
    auto arrow = button(kShareArrow);
    arrow->setBackgroundColor(ui::Color::whiteColor());
    auto menu = toolbar->getShareMenu();
    toolbar->setShareMenu(menu);
    // Pops the menu up for real, so that isMenuShowing has something to report before Escape and
    // something to lose after it.
    menu->popUpMenuAtLocation(ui::Point { 300, 300 });
    EXPECT_TRUE(toolbar->isMenuShowing());
    menu->escapeKeyClicked();
    EXPECT_EQ(toolbar->shareMenu(), nullptr);
    EXPECT_FALSE(toolbar->isMenuShowing());
    EXPECT_FALSE(menu->isShowing());
    EXPECT_EQ(arrow->backgroundColor(), nullptr);

    auto other = VMMenu::create();
    // Escape has cleared the share menu, so one is set again. Otherwise null would be found below
    // whatever the request did.
    toolbar->setShareMenu(toolbar->getShareMenu());
    toolbar->requestCloseMenu(*other);
    EXPECT_NE(toolbar->shareMenu(), nullptr) << "another menu closes none of the toolbar's";
}

} // namespace
} // namespace confui::test
