// The skin-tone chooser: its pop-up's order of tones and place on the
// screen, a pick that sets, shows and saves the tone, and when the picker
// offers it at all.
#include "emoji/skintone/VMSkinToneButton.h"

#include <gtest/gtest.h>

#include "base/test/NotificationRecorder.h"
#include "emoji/skintone/VMSkinToneView.h"
#include "emoji/skintone/VMSkinToneWindow.h"
#include "emoji/tests/SysEmojiPanelTestSupport.h"
#include "emoji/toolbars/VMChatEmojiToolbarView.h"
#include "ui/Screen.h"

namespace ptui::test {
namespace {

// Puts a chooser into the panel's window without starting the panel itself. A test that expects a
// picked tone to be saved has to call showPanel() too, because the panel does the saving.
class SkinToneChooserTest : public SysEmojiPanelTest {
protected:
    std::shared_ptr<VMSkinToneButton> showChooser(double x = 150)
    {
        auto chooser = VMSkinToneButton::create(ui::Rect(x, 4, 155, 30));
        window()->contentView()->addSubview(chooser);
        window()->makeKeyAndOrderFront();
        return chooser;
    }
    // A button's tag is 150 plus its tone, so 154 is tone 4. The result is null if no VMButton has
    // the tag.
    static std::shared_ptr<VMButton> toneButton(const VMSkinToneButton& chooser, long tag)
    {
        return std::dynamic_pointer_cast<VMButton>(chooser.skinToneWnd()->view()->viewWithTag(tag));
    }
};

// The buttons stand 36 points apart from x 3. Tones 0, 1, 3, 4 and 5 take the first five places in
// rising order, and the current tone 2 takes the last, 3 + 5 * 36 = 183.
TEST_F(SkinToneChooserTest, WithToneTwoThePopUpListsTheOtherTonesFromTheLeftAndToneTwoAtTheRightEnd)
{
    useFontThatDrawsEverything();
    VMEmojiUnicodeData::setCurrentSkinTone(2);
    auto chooser = showChooser();
    // The modifier for tone n is U+1F3FA + n, so tone 2 gives U+1F3FC.
    EXPECT_EQ(chooser->skinToneBtn()->title(), "\U0001F44D\U0001F3FC");
    EXPECT_EQ(chooser->skinToneField()->stringValue(), localized("LN_Emoji_Skin_Tone_Label_23623"));
    clickView(chooser->skinToneBtn());
    auto popUp = chooser->skinToneWnd();
    ASSERT_TRUE(popUp->isVisible());
    EXPECT_EQ(popUp->parentWindow(), window());
    struct Place {
        long tag;
        double x;
    };
    for (const Place& place : { Place { 150, 3 }, Place { 151, 39 }, Place { 153, 75 }, Place { 154, 111 }, Place { 155, 147 },
                                Place { 152, 183 } })
        EXPECT_EQ(toneButton(*chooser, place.tag)->frame().origin.x, place.x) << place.tag;
    // The pop-up is a window of its own, so its frame is compared with the button's rectangle in
    // screen coordinates. Its right edge lies 6 points beyond the button's.
    const ui::Rect button = chooser->skinToneBtn()->getRectInScreen();
    EXPECT_EQ(popUp->frame().maxX(), button.maxX() + 6);
    EXPECT_EQ(popUp->frame().minY(), button.maxY()) << "the pop-up sits on the button's top edge";

    clickView(chooser->skinToneBtn());
    EXPECT_TRUE(popUp->isVisible()) << "a second click leaves it open";
}

// The chooser sets the tone and announces it; the panel hears the announcement and writes the
// setting. That is why showPanel() comes first.
TEST_F(SkinToneChooserTest, PickingToneFourAnnouncesItShowsItClosesThePopUpAndThePanelSavesIt)
{
    useFontThatDrawsEverything();
    showPanel();
    auto chooser = showChooser();
    clickView(chooser->skinToneBtn());
    // Recording starts after the pop-up has opened, so the single announcement counted belongs to
    // the pick.
    base::test::NotificationRecorder announced({ VMEmojiUnicodeData::kSkinToneChangedNotification });
    toneButton(*chooser, 154)->performClick();
    EXPECT_EQ(announced.count(), 1u);
    EXPECT_EQ(VMEmojiUnicodeData::currentSkinTone(), 4u);
    EXPECT_EQ(chooser->skinToneBtn()->title(), "\U0001F44D\U0001F3FE");
    EXPECT_FALSE(chooser->skinToneWnd()->isVisible());
    EXPECT_EQ(chooser->skinToneWnd()->parentWindow(), nullptr);
    EXPECT_EQ(defaults().integerForKey(VMEmojiUnicodeData::kSkinToneKey), 4);
}

TEST_F(SkinToneChooserTest, NearTheScreensRightEdgeThePopUpMovesLeftOntoTheScreen)
{
    useFontThatDrawsEverything();
    // The chooser's right end is at 165 + 155 = 320 in the window, and the window is then pushed
    // against the screen's right edge. The pop-up ends at that edge instead of 6 points past the
    // button.
    auto chooser = showChooser(320 - 155);
    const ui::Rect screen = window()->screen()->frame();
    window()->setFrameOrigin(ui::Point(screen.maxX() - window()->frame().size.width, 300));
    clickView(chooser->skinToneBtn());
    EXPECT_EQ(chooser->skinToneWnd()->frame().maxX(), screen.maxX());
    EXPECT_EQ(toneButton(*chooser, 150)->frame().origin.x, 183) << "tone 0, the current one, at the right end";
}

TEST_F(SkinToneChooserTest, APressInAnotherWindowClosesThePopUp)
{
    useFontThatDrawsEverything();
    auto chooser = showChooser();
    clickView(chooser->skinToneBtn());
    ASSERT_TRUE(chooser->skinToneWnd()->isVisible());
    // The press lands well above the chooser, which occupies y 4 to 34, and it is a right-button
    // press: not only left clicks close the pop-up.
    sendMouse(window(), ui::EventType::RightMouseDown, ui::Point(20, 300));
    EXPECT_FALSE(chooser->skinToneWnd()->isVisible());
    EXPECT_EQ(chooser->skinToneWnd()->parentWindow(), nullptr);
    clickView(chooser->skinToneBtn());
    EXPECT_TRUE(chooser->skinToneWnd()->isVisible()) << "it opens again";
}

// 10.10.3 brought the modifiers; a later major version is later whatever
// its minor number.
TEST_F(SkinToneChooserTest, SkinTonesNeedTheEmojiFontAndASystemOfTenTenThreeOrLaterAfterTheVersionChanged)
{
    struct Case {
        ui::OperatingSystemVersion version;
        bool font;
        bool supported;
    };
    // 10.10.2 and 10.9.5 fall just short, compared number by number. 11.0.0 passes although its
    // minor number is below 10, and 10.15.7 is late enough but fails for want of the font.
    for (const Case& c : { Case { { 10, 10, 2 }, true, false }, Case { { 10, 10, 3 }, true, true }, Case { { 10, 9, 5 }, true, false },
                           Case { { 11, 0, 0 }, true, true }, Case { { 10, 15, 7 }, false, false } }) {
        // The expected answer changes from round to round, so support has to be worked out anew
        // each time and not remembered from the first call.
        ui::SystemInfo::shared()->setOperatingSystemVersion(c.version);
        if (c.font)
            useFontThatDrawsEverything();
        else
            useNoEmojiFont();
        EXPECT_EQ(VMSkinToneButton::isSupportSkinTone(), c.supported) << c.version.toString() << " font " << c.font;
        // The toolbar decides when it is created whether to have a chooser, so it is built after
        // the version and font are set.
        auto bar = VMChatEmojiToolbarView::create(ui::Rect(0, 0, 320, 40));
        EXPECT_EQ(bar->skinToneBtn() != nullptr, c.supported);
        bar->cleanUp();
    }
}

TEST_F(SkinToneChooserTest, TheToolbarOffersTheChooserAtItsRightEndByDefault)
{
    useFontThatDrawsEverything();
    auto bar = VMChatEmojiToolbarView::create(ui::Rect(0, 0, 320, 40));
    ASSERT_TRUE(bar->skinToneBtn());
    // The chooser ends at 155 + 155 = 310, which leaves 10 points to the right in a bar 320 wide.
    EXPECT_EQ(bar->skinToneBtn()->frame(), ui::Rect(155, 4, 155, 30));
    EXPECT_FALSE(bar->skinToneBtn()->isHidden());
}

} // namespace
} // namespace ptui::test
