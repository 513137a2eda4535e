// The phone's keypad: where its keys sit, what a click and a hold report to
// the delegate, and how its keys draw.
#include <gtest/gtest.h>

#include "phone/dialpad/VMSIPNumKeyboardView.h"
#include "phone/tests/SIPWidgetTestSupport.h"
#include "ui/GraphicsContext.h"

namespace ptui::test {
namespace {

// An object that takes no keys.
class KeypadDelegateWithoutKeys final : public base::Object { };

// Keeps one visible keypad and one recording delegate per test. Presses go through the key views,
// and what the keypad reports is read back from delegate->keys, in the order it arrived.
class VMSIPNumKeyboardViewTest : public SIPWidgetTest {
protected:
    void SetUp() override
    {
        SIPWidgetTest::SetUp();
        // The frame has exactly the size keyboardViewSize() returns, 232 by 284; the layout test
        // relies on this for its margins.
        keypad = VMSIPNumKeyboardView::create(ui::Rect(64, 100, 232, 284));
        keypad->setPrivateDelegate(delegate);
        show(keypad);
    }
    VMSIPNumKeyButton& key(const std::string& text) { return *keyView(text); }
    // Searches the keys by their text. A miss records a test failure but still returns the first
    // key, so that key() has something to dereference and the test can run on to its end.
    std::shared_ptr<VMSIPNumKeyButton> keyView(const std::string& text)
    {
        for (const auto& candidate : keypad->keys())
            if (candidate->keyTxt() == text)
                return candidate;
        ADD_FAILURE() << "no key " << text;
        return keypad->keys().front();
    }
    static std::vector<ui::DrawOperation> drawn(VMSIPNumKeyButton& button)
    {
        // A new context for each call keeps the operations of an earlier draw out of the result,
        // so callers can compare before and after a state change.
        ui::GraphicsContext context;
        button.displayInContext(context);
        return context.operationsOf(&button);
    }
    static bool drawsCircle(VMSIPNumKeyButton& button)
    {
        // The circle is recognised by its shape in the log: a path fill whose rect is the whole of
        // the button's bounds. A fill of any other rect does not count.
        for (const auto& op : drawn(button))
            if (op.kind == ui::DrawOperation::Kind::FillPath && op.rect == button.bounds())
                return true;
        return false;
    }

    std::shared_ptr<VMSIPNumKeyboardView> keypad;
    std::shared_ptr<RecordingKeypadDelegate> delegate = std::make_shared<RecordingKeypadDelegate>();
};

TEST_F(VMSIPNumKeyboardViewTest, TwelveKeysSitInRowsOfThreeInTheCentredContainer)
{
    EXPECT_EQ(VMSIPNumKeyboardView::keyboardViewSize(), ui::Size(232, 284));
    // Centred means half of what is left over on each side: (232 - 228) / 2 = 2 across and (284 -
    // 280) / 2 = 2 down.
    EXPECT_EQ(keypad->matrix()->frame(), ui::Rect(2, 2, 228, 280));
    const std::vector<std::pair<std::string, std::string>> expected { { "1", "" },      { "2", "A B C" }, { "3", "D E F" },
                                                                      { "4", "G H I" }, { "5", "J K L" }, { "6", "M N O" },
                                                                      { "7", "P Q R S" }, { "8", "T U V" }, { "9", "W X Y Z" },
                                                                      { "*", "" },      { "0", "+" },     { "#", "" } };
    // Must stop the test on a mismatch, because the loop below indexes keys() by the expected
    // count.
    ASSERT_EQ(keypad->keys().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& k = *keypad->keys()[i];
        SCOPED_TRACE(expected[i].first);
        EXPECT_EQ(k.keyTxt(), expected[i].first);
        EXPECT_EQ(k.auxTxt(), expected[i].second);
        // The step is the key plus its gap: 64 + 18 = 82 across and 64 + 8 = 72 down. "#" has
        // index 11, so column 2 and row 3, at (164, 216); its far corner is (228, 280), which just
        // fills the container.
        EXPECT_EQ(k.frame(), ui::Rect(82.0 * double(i % 3), 72.0 * double(i / 3), 64, 64));
        EXPECT_FALSE(k.isBordered());
        EXPECT_EQ(k.isSupportLongPressClicked(), k.keyTxt() == "0");
    }
}

// A click reports the key's character on release; a hold on 0 reports "+"
// at 1.5 s (also while the run loop tracks the mouse) and nothing on release;
// a hold on any other key reports its character once, on release.
TEST_F(VMSIPNumKeyboardViewTest, AClickReportsTheKeyAndAHoldOnZeroReportsPlus)
{
    struct Case {
        const char* name;
        const char* key;
        double held;
        const char* mode;
        std::vector<std::string> beforeRelease;
        std::vector<std::string> afterRelease;
    };
    // The first two rows bracket the threshold from both sides, 1.4 s and exactly 1.5 s. In the
    // hold rows afterRelease repeats the same single "+", since the recorder accumulates; a
    // further report on release would give "+", "0".
    const Case cases[] = {
        { "short click on 0", "0", 1.4, base::kDefaultRunLoopMode, {}, { "0" } },
        { "hold on 0", "0", 1.5, base::kDefaultRunLoopMode, { "+" }, { "+" } },
        { "hold on 0 while tracking", "0", 1.6, base::kEventTrackingRunLoopMode, { "+" }, { "+" } },
        { "hold on 5", "5", 3.0, base::kDefaultRunLoopMode, {}, { "5" } },
        { "click on #", "#", 0.1, base::kDefaultRunLoopMode, {}, { "#" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder is shared by all the cases, so what the previous one left has to go first.
        delegate->keys.clear();
        press(key(c.key));
        // Time passes in the case's own run loop mode. A hold timer that ran in the default mode
        // alone would leave the tracking case without its "+".
        runLoop().advance(c.held, c.mode);
        EXPECT_EQ(delegate->keys, c.beforeRelease);
        release(key(c.key));
        // Two seconds is longer than the 1.5 s hold, so a timer still running after the release
        // would show up here.
        advance(2.0);
        EXPECT_EQ(delegate->keys, c.afterRelease) << "nothing more comes later either";
    }
}

TEST_F(VMSIPNumKeyboardViewTest, KeysAreDroppedWithoutADelegateThatTakesThem)
{
    struct Case {
        const char* name;
        std::shared_ptr<base::Object> delegate;
    };
    const Case cases[] = { { "no delegate", nullptr }, { "a delegate without onKeyClicked", std::make_shared<KeypadDelegateWithoutKeys>() } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        keypad->setPrivateDelegate(c.delegate);
        clickView(keyView("7"));
        press(key("0"));
        // Past the 1.5 s threshold, so the hold on 0 would count if the delegate could take it.
        advance(1.6);
        release(key("0"));
        EXPECT_FALSE(key("0").isHasPerformLongPressAction()) << "no long press taken";
    }
    EXPECT_TRUE(delegate->keys.empty());
    // The control: with the recorder back, the same click on the same keypad arrives, so the empty
    // list above was due to the delegates and not to clicks that missed.
    keypad->setPrivateDelegate(delegate);
    clickView(keyView("7"));
    EXPECT_EQ(delegate->keys, std::vector<std::string> { "7" });
}

// Hovered or pressed keys draw the soft circle unless disabled; "*" and "#"
// draw their images, the others their characters with the letters under them.
TEST_F(VMSIPNumKeyboardViewTest, KeysDrawTheHoverCircleOnlyWhileEnabled)
{
    auto& two = key("2");
    EXPECT_FALSE(drawsCircle(two));
    two.setHovered(true);
    EXPECT_TRUE(drawsCircle(two));
    // The hover flag stays set here, so it is the disabling alone that takes the circle away. The
    // highlight set next must not bring it back.
    keypad->enableAllButtons(false);
    EXPECT_FALSE(drawsCircle(two)) << "disabled";
    two.setHighlighted(true);
    EXPECT_FALSE(drawsCircle(two));
    keypad->enableAllButtons(true);
    keypad->resetHoverStatus();
    EXPECT_FALSE(two.hovered());

    std::vector<std::string> texts;
    // Nothing above has taken the highlight back, so the circle may be among the operations;
    // picking out the text keeps it from mattering.
    for (const auto& op : drawn(two))
        if (op.kind == ui::DrawOperation::Kind::DrawText)
            texts.push_back(op.text);
    EXPECT_EQ(texts, (std::vector<std::string> { "2", "A B C" }));
    for (const char* sign : { "*", "#" }) {
        const auto ops = drawn(key(sign));
        // One operation means the image alone, with no circle and no text beside it. It also has
        // to hold before ops[0] is read.
        ASSERT_EQ(ops.size(), 1u) << sign;
        EXPECT_EQ(ops[0].kind, ui::DrawOperation::Kind::DrawImage);
        EXPECT_EQ(ops[0].image->name(), std::string(sign) == "*" ? "start_sign" : "pound_sign");
    }
    bool plusImage = false;
    // The "+" under 0 is looked for as an image, although auxTxt() gives it as text like the
    // letters of the other keys.
    for (const auto& op : drawn(key("0")))
        plusImage = plusImage || (op.kind == ui::DrawOperation::Kind::DrawImage && op.image->name() == "plus_sign");
    EXPECT_TRUE(plusImage);
}

} // namespace
} // namespace ptui::test
