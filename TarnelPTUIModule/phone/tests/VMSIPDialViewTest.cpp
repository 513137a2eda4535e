// The keypad area of the phone tab: what each view type shows, the greyed
// and muted looks, and the clicks the call view receives.
#include <gtest/gtest.h>

#include "phone/dialpad/VMSIPDialView.h"
#include "phone/tests/SIPWidgetTestSupport.h"
#include "ptui/test/SignedInPhone.h"

namespace ptui::test {
namespace {

// Places a keypad area in the call view of the widget fixture, at the height the class itself asks
// for. Tests switch its parts with updateUIByType and read back visibility, enabling and alpha;
// clicks are checked through the lines the call view records.
class VMSIPDialViewTest : public SIPWidgetTest {
protected:
    void SetUp() override
    {
        SIPWidgetTest::SetUp();
        dial = VMSIPDialView::create(ui::Rect(0, 60, 360, VMSIPDialView::DialViewExpectHeight()));
        show(dial);
    }
    // The phone is built on the fixture's temporary directory and application, so it has to go
    // before the base class takes those down. Tests that made no phone reset an empty pointer,
    // which does nothing.
    void TearDown() override
    {
        phone.reset();
        SIPWidgetTest::TearDown();
    }
    // Mute and Keypad are group views holding a button and a caption. These helpers reach inside
    // the group, because enabling and alpha are checked on the button while hiding is checked on
    // the group.
    VMButton& muteButton() { return *VMSIPDialView::groupButton(dial->muteView()); }
    VMButton& keypadButton() { return *VMSIPDialView::groupButton(dial->keypadView()); }
    ui::TextField& muteCaption() { return *VMSIPDialView::groupCaption(dial->muteView()); }

    std::shared_ptr<VMSIPDialView> dial;
    // Stays empty except in the mute test, which needs a signed-in phone with a connected call.
    std::unique_ptr<SignedInPhone> phone;
};

TEST_F(VMSIPDialViewTest, PartsSitCentredAndAllStartHidden)
{
    EXPECT_EQ(VMSIPDialView::DialViewExpectHeight(), 334);
    // All parts are centred in 360 by 334. The two groups leave 78 at either side with a gap of 54
    // between them (78 + 75 + 54 + 75 + 78), and 117 above and below their height of 100. The pad
    // leaves (360 - 232) / 2 = 64 at the sides and 25 above and below, and the link leaves (360 -
    // 180) / 2 = 90.
    EXPECT_EQ(dial->muteView()->frame(), ui::Rect(78, 117, 75, 100));
    EXPECT_EQ(dial->keypadView()->frame(), ui::Rect(207, 117, 75, 100));
    EXPECT_EQ(dial->dialPadView()->frame(), ui::Rect(64, 25, 232, 284));
    EXPECT_EQ(dial->hideKeypadBtn()->frame(), ui::Rect(90, 319, 180, 15));
    EXPECT_EQ(dial->hideKeypadBtn()->title(), "Close Keypad");
    EXPECT_EQ(muteCaption().stringValue(), "Mute");
    EXPECT_EQ(VMSIPDialView::groupCaption(dial->keypadView())->stringValue(), "Keypad");
    EXPECT_EQ(keypadButton().getDisplayImage()->name(), "sip_keypadPressed_normal");
    // Nothing is visible until updateUIByType has been given a type.
    for (const ui::ViewRef& part : { dial->muteView(), dial->keypadView(), ui::ViewRef(dial->dialPadView()), ui::ViewRef(dial->hideKeypadBtn()) })
        EXPECT_TRUE(part->isHidden());
}

TEST_F(VMSIPDialViewTest, EachViewTypeShowsItsParts)
{
    struct Case {
        int type;
        bool dialPad;
        bool callButtons;
        bool callButtonsEnabled;
        bool closeKeypad;
    };
    // The flags follow the order of the struct. Types 0, 6 and 7 show the pad, the last two with
    // the link that closes it; types 2 to 5 show the call buttons, which react in type 5 alone;
    // types 1 and 8 show none of the parts.
    const Case cases[] = {
        { 0, true, false, false, false }, { 1, false, false, false, false }, { 2, false, true, false, false },
        { 3, false, true, false, false }, { 4, false, true, false, false },  { 5, false, true, true, false },
        { 6, true, false, false, true },  { 7, true, false, false, true },   { 8, false, false, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The same view passes through all types in turn, so each step also proves that the parts
        // of the type before are put away, as from 5 to 6, where the call buttons give way to the
        // pad.
        dial->updateUIByType(c.type);
        EXPECT_EQ(!dial->dialPadView()->isHidden(), c.dialPad);
        EXPECT_EQ(!dial->muteView()->isHidden(), c.callButtons);
        EXPECT_EQ(!dial->keypadView()->isHidden(), c.callButtons);
        EXPECT_EQ(!dial->hideKeypadBtn()->isHidden(), c.closeKeypad);
        // The greyed look is checked just for types that show the buttons.
        if (!c.callButtons)
            continue;
        for (VMButton* button : { &muteButton(), &keypadButton() }) {
            EXPECT_EQ(button->isEnabled(), c.callButtonsEnabled);
            EXPECT_DOUBLE_EQ(button->alphaValue(), c.callButtonsEnabled ? 1.0 : 0.25);
        }
        // The caption is greyed through the alpha of its text colour, the button through its own
        // alpha, so the two are checked separately.
        EXPECT_DOUBLE_EQ(muteCaption().textColor()->alphaComponent(), c.callButtonsEnabled ? 1.0 : 0.25);
    }
}

// Clicks reach the call view only on shown, enabled buttons: while ringing
// the buttons do not react, in the call they do; the in-call keypad's link
// leaves it.
TEST_F(VMSIPDialViewTest, ClicksReachTheCallView)
{
    dial->updateUIByType(3);
    clickView(VMSIPDialView::groupButton(dial->muteView())->self<VMButton>());
    EXPECT_TRUE(callView->lines.empty()) << "greyed while ringing";
    dial->updateUIByType(5);
    clickView(muteButton().self<VMButton>());
    clickView(keypadButton().self<VMButton>());
    dial->updateUIByType(6);
    clickView(dial->hideKeypadBtn());
    // The list is compared whole and in order, so the ignored click made while ringing would show
    // up here as an extra line.
    EXPECT_EQ(callView->lines, (std::vector<std::string> { "onMuteBtnClicked", "onKeypadBtnClicked", "onHideKeypadBtnClicked" }));
    // The type comes from the surrounding call view and not from the last updateUIByType, so it is
    // set there; once the view has no call view around it the answer falls back to 0.
    callView->viewType = 6;
    EXPECT_EQ(dial->curSipCallViewType(), 6);
    dial->removeFromSuperview();
    EXPECT_EQ(dial->curSipCallViewType(), 0) << "outside a call view";
}

// The Mute button follows the phone's mute state.
TEST_F(VMSIPDialViewTest, TheMuteButtonFollowsThePhonesMuteState)
{
    phone = std::make_unique<SignedInPhone>(tempDir(), ptApp());
    // Signing in comes before the call, and the call before any muting, since muteActiveCall acts
    // on the active call.
    phone->signIn();
    phone->callConnected();
    dial->updateUIByType(5);
    dial->updateMuteBtn();
    EXPECT_EQ(muteCaption().stringValue(), "Mute");
    // The image names the present state and the caption the action a click would take, so "Mute"
    // goes with the unmute image and "Unmute" with the mute image.
    EXPECT_EQ(muteButton().getDisplayImage()->name(), "sip_unmute_normal");
    ASSERT_TRUE(SignedInPhone::helper().muteActiveCall(true));
    // Asking for mute is not enough: the test delivers the assistant's response before it expects
    // isMuted() to be true and updates the button from that.
    phone->assistantSays(assistantMessage<CTNMBMessage_Assistant_SIP_MuteCallResponse>(1));
    ASSERT_TRUE(SignedInPhone::helper().isMuted());
    dial->updateMuteBtn();
    EXPECT_EQ(muteCaption().stringValue(), "Unmute");
    EXPECT_EQ(muteButton().getDisplayImage()->name(), "sip_mute_normal");
}

// Disabled, the whole view is greyed, the hidden parts included.
TEST_F(VMSIPDialViewTest, DisablingGreysTheWholeViewHiddenPartsIncluded)
{
    // Type 0 shows the pad alone, which leaves the call buttons and the closing link hidden while
    // everything is disabled.
    dial->updateUIByType(0);
    dial->enableAllControls(false);
    EXPECT_DOUBLE_EQ(dial->alphaValue(), 0.25);
    EXPECT_FALSE(muteButton().isEnabled());
    EXPECT_DOUBLE_EQ(keypadButton().alphaValue(), 0.25);
    EXPECT_FALSE(dial->hideKeypadBtn()->isEnabled());
    for (const auto& key : dial->dialPadView()->keys())
        EXPECT_FALSE(key->isEnabled());
    dial->enableAllControls(true);
    EXPECT_DOUBLE_EQ(dial->alphaValue(), 1.0);
    // Enabling reaches hidden parts too: the Mute button is enabled again although type 0 does not
    // show it.
    EXPECT_TRUE(muteButton().isEnabled());
    EXPECT_TRUE(dial->dialPadView()->keys().front()->isEnabled());
}

} // namespace
} // namespace ptui::test
