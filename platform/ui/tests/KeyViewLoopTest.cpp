// The key-view loop: Tab and Shift-Tab move the keyboard through a window's views.
#include <gtest/gtest.h>

#include "base/Subscriptions.h"

#include "ui/TextField.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

// Puts three editable fields and a label into a key window. y grows upwards, so the fields at y
// 200 form the upper row and the one at y 20 lies below them. No loop is built here: each test
// chooses between recalculating it, having it kept up to date, and linking by hand.
class KeyViewLoopTest : public test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        window = makeWindow({ 100, 100, 400, 300 });
        window->makeKeyAndOrderFront();
        // Added out of place order: the loop follows places, not the order of adding.
        bottom = addField({ 20, 20, 100, 22 });
        top = addField({ 20, 200, 100, 22 });
        topRight = addField({ 200, 200, 100, 22 });
        label = TextField::labelWithString("not a key view");
        window->contentView()->addSubview(label);
    }

    // The content view and the returned reference both keep the field alive, so a test that wants
    // it destroyed must drop both.
    TextFieldRef addField(const Rect& frame)
    {
        auto field = TextField::create(frame);
        window->contentView()->addSubview(field);
        return field;
    }

    WindowRef window;
    TextFieldRef bottom, top, topRight, label;
};

TEST_F(KeyViewLoopTest, TheRecalculatedLoopRunsTopToBottomThenLeftToRight)
{
    // top and topRight share y 200 and are ordered by x, 20 before 200; bottom follows although it
    // was added first. The label gets no place because it refuses the keyboard.
    window->recalculateKeyViewLoop();
    EXPECT_EQ(top->nextKeyView(), topRight);
    EXPECT_EQ(topRight->nextKeyView(), bottom);
    EXPECT_EQ(bottom->nextKeyView(), top) << "the loop closes";
    EXPECT_EQ(top->previousKeyView(), bottom);
    EXPECT_FALSE(label->canBecomeKeyView());
}

TEST_F(KeyViewLoopTest, TabAndShiftTabFollowTheLoopSkippingViewsThatCannotTakeTheKeyboard)
{
    window->setAutorecalculatesKeyViewLoop(true);
    sendKey(window, KeyCode::Tab, "\t");
    EXPECT_EQ(window->firstResponder(), top) << "from the window: the first of the loop";
    sendKey(window, KeyCode::Tab, "\t");
    EXPECT_EQ(window->firstResponder(), topRight) << "a field passes the keyboard on";
    topRight->setHidden(true);
    // Sets the starting point explicitly, so the next Tab does not depend on where hiding the
    // focused field left the keyboard.
    window->makeFirstResponder(top);
    sendKey(window, KeyCode::Tab, "\t");
    EXPECT_EQ(window->firstResponder(), bottom) << "a hidden view is skipped";
    // Going back from bottom also has to pass over the hidden topRight to reach top.
    sendKey(window, KeyCode::Tab, "\t", Modifier::Shift);
    EXPECT_EQ(window->firstResponder(), top);
}

TEST_F(KeyViewLoopTest, ManualLinksAreWeakAndAWindowWithoutALoopKeepsItsResponder)
{
    window->makeFirstResponder(top);
    sendKey(window, KeyCode::Tab, "\t");
    EXPECT_EQ(window->firstResponder(), window) << "no loop: the field only gives the keyboard back";

    // Setting the next view also sets the back link, as the previousKeyView check shows.
    top->setNextKeyView(bottom);
    window->selectKeyViewFollowingView(top);
    EXPECT_EQ(window->firstResponder(), bottom);
    EXPECT_EQ(bottom->previousKeyView(), top);
    bottom->removeFromSuperview();
    // The superview and the fixture each held a reference; only when both are gone can the weak
    // link turn null.
    bottom.reset();
    EXPECT_EQ(top->nextKeyView(), nullptr) << "links do not keep views alive";
    EXPECT_EQ(top->nextValidKeyView(), nullptr);
}

TEST_F(KeyViewLoopTest, AFormatterIsAskedBeforeEachEdit)
{
    class Digits : public Formatter {
    public:
        // Returning true accepts the edit. Returning false hands back the digits alone in
        // proposed, which the field takes as its new text. An empty string is valid, since no
        // forbidden character is found in it.
        bool isPartialStringValid(const std::string& partial, std::string& proposed) const override
        {
            if (partial.find_first_not_of("0123456789") == std::string::npos)
                return true;
            std::string digits;
            for (char c : partial)
                if (c >= '0' && c <= '9')
                    digits += c;
            proposed = digits;
            return false;
        }
    };
    auto formatter = std::make_shared<Digits>();
    top->setFormatter(formatter);
    // Declared before the subscriptions and so destroyed after them, because the handler holds a
    // reference to it.
    int changes = 0;
    base::Subscriptions subscriptions;
    subscriptions.observe(ControlNotification::TextDidChange, nullptr, [&](const base::Notification&) { ++changes; });
    top->insertText("12");
    // The formatter sees the whole text "12x" and proposes "12", which the field already shows, so
    // no change is announced.
    top->insertText("x");
    EXPECT_EQ(top->stringValue(), "12") << "a refused edit without a better text changes nothing";
    EXPECT_EQ(changes, 1);
    // Here "123a" becomes "123", a real change, so the count goes to 2.
    top->insertText("3a");
    EXPECT_EQ(top->stringValue(), "123") << "the formatter's proposed text is taken";
    EXPECT_EQ(changes, 2);
}

} // namespace
} // namespace ui
