/*
 * Checks how buttons change state and send their action when clicked by code, mouse or key, and
 * how they size and draw themselves. Most tests get their button from counted(), whose action adds
 * to the fixture's `actions` counter, so a test can tell a click that only changed the state from
 * one that also sent the action. The fixed text metric set in SetUp makes title widths
 * predictable, and the size tests depend on it. Tests that send events or draw put the button into
 * a window first.
 */
#include "ui/Button.h"

#include <gtest/gtest.h>

#include "ui/Image.h"
#include "ui/TextMeasurer.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

class ButtonTest : public test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        TextMeasurer::shared()->setMetric(TextMeasurer::Metric::Fixed);
    }
    // The selector is a parameter because radio buttons are grouped by it. The action captures the
    // fixture, so the button must not be fired after the test ends.
    ButtonRef counted(ButtonType type, std::string selector = "click:")
    {
        auto button = Button::create({ 0, 0, 80, 32 });
        button->setButtonType(type);
        button->setAction([this](Control&) { ++actions; }, std::move(selector));
        return button;
    }
    int actions = 0;
};

TEST_F(ButtonTest, ClickMovesTheStateAsTheTypeSays)
{
    using S = ControlState;
    struct Case {
        ButtonType type;
        bool allowsMixed;
        std::vector<S> states; // after each of three clicks, starting from Off
    };
    // The momentary types and the accelerator are back at Off after each click, the on/off types
    // alternate, and a radio stays On because clicking it again does not turn it off. With mixed
    // allowed, a switch goes from Off to Mixed, then On, then Off.
    const Case cases[] = {
        { ButtonType::MomentaryPushIn, false, { S::Off, S::Off, S::Off } },
        { ButtonType::MomentaryLight, false, { S::Off, S::Off, S::Off } },
        { ButtonType::MomentaryChange, false, { S::Off, S::Off, S::Off } },
        { ButtonType::Accelerator, false, { S::Off, S::Off, S::Off } },
        { ButtonType::PushOnPushOff, false, { S::On, S::Off, S::On } },
        { ButtonType::Toggle, false, { S::On, S::Off, S::On } },
        { ButtonType::Switch, false, { S::On, S::Off, S::On } },
        { ButtonType::OnOff, false, { S::On, S::Off, S::On } },
        { ButtonType::Switch, true, { S::Mixed, S::On, S::Off } }, // three states: on, off, mixed, on ...
        { ButtonType::Radio, false, { S::On, S::On, S::On } },
    };
    for (const auto& c : cases) {
        // A fresh button per case, so that the clicks start from Off.
        auto button = counted(c.type);
        button->setAllowsMixedState(c.allowsMixed);
        actions = 0;
        for (size_t i = 0; i < c.states.size(); ++i) {
            button->performClick();
            EXPECT_EQ(button->state(), c.states[i]) << "type " << static_cast<int>(c.type) << " click " << i + 1;
        }
        // The counter must reach 3 even where the state did not move, as with a radio that is
        // already On.
        EXPECT_EQ(actions, 3) << "one action per click";
        EXPECT_FALSE(button->isHighlighted());
    }
}

TEST_F(ButtonTest, DisabledButtonIgnoresClicks)
{
    auto button = counted(ButtonType::Switch);
    button->setEnabled(false);
    button->performClick();
    EXPECT_EQ(button->state(), ControlState::Off);
    EXPECT_EQ(actions, 0);
}

TEST_F(ButtonTest, MixedStateNeedsPermission)
{
    auto button = counted(ButtonType::Switch);
    button->setState(ControlState::Mixed);
    // Without permission a request for Mixed is stored as On, not refused and not turned into Off.
    EXPECT_EQ(button->state(), ControlState::On);
    button->setAllowsMixedState(true);
    // As an integer the mixed state is -1, in both directions.
    button->setIntValue(-1);
    EXPECT_EQ(button->state(), ControlState::Mixed);
    EXPECT_EQ(button->intValue(), -1);
    // Withdrawing the permission also converts a state already held: Mixed becomes On at once.
    button->setAllowsMixedState(false);
    EXPECT_EQ(button->state(), ControlState::On);
}

TEST_F(ButtonTest, RadiosWithOneActionAndSuperviewFormAGroup)
{
    auto group = View::create({ 0, 0, 200, 100 });
    auto a = counted(ButtonType::Radio, "choose:");
    auto b = counted(ButtonType::Radio, "choose:");
    auto elsewhere = counted(ButtonType::Radio, "other:");
    // All three share one superview, so the action name alone keeps `elsewhere` out of the group.
    for (const auto& radio : { a, b, elsewhere })
        group->addSubview(radio);
    a->setState(ControlState::On);
    elsewhere->setState(ControlState::On);

    // Turning b on turns a off, as both use "choose:". The radio with "other:" keeps its state.
    b->performClick();

    EXPECT_EQ(a->state(), ControlState::Off);
    EXPECT_EQ(b->state(), ControlState::On);
    EXPECT_EQ(elsewhere->state(), ControlState::On);
}

TEST_F(ButtonTest, ClickWithTheMouseInsideSendsTheAction)
{
    auto window = makeWindow({ 100, 100, 300, 200 });
    auto button = counted(ButtonType::Switch);
    // Covers x from 20 to 100 and y from 20 to 52, so (30, 30) below is inside and (200, 150) is
    // outside.
    button->setFrame({ 20, 20, 80, 32 });
    window->contentView()->addSubview(button);
    window->makeKeyAndOrderFront();

    clickView(button);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(button->state(), ControlState::On);

    // Pressed inside, released outside: no click.
    sendMouse(window, EventType::LeftMouseDown, { 30, 30 });
    EXPECT_TRUE(button->isHighlighted());
    sendMouse(window, EventType::LeftMouseDragged, { 200, 150 });
    // The highlight follows the pointer while the mouse is down, and leaving the button removes it
    // before the release.
    EXPECT_FALSE(button->isHighlighted());
    sendMouse(window, EventType::LeftMouseUp, { 200, 150 });
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(button->state(), ControlState::On);
}

TEST_F(ButtonTest, DefaultButtonAnswersReturnAndEnter)
{
    auto window = makeWindow();
    auto ok = counted(ButtonType::MomentaryPushIn);
    ok->setKeyEquivalent("\r");
    window->contentView()->addSubview(ok);
    window->makeKeyAndOrderFront();

    sendKey(window, KeyCode::Return, "\r");
    // The keypad's Enter sends a different character from Return, yet a button whose key
    // equivalent is "\r" must answer both.
    sendKey(window, KeyCode::KeypadEnter, "\x03");
    EXPECT_EQ(actions, 2);

    // A hidden button gives up its key equivalent, so the count stays at 2.
    ok->setHidden(true);
    sendKey(window, KeyCode::Return, "\r");
    EXPECT_EQ(actions, 2);
}

TEST_F(ButtonTest, KeyEquivalentWithModifiers)
{
    auto button = counted(ButtonType::MomentaryPushIn);
    button->setKeyEquivalent("d");
    button->setKeyEquivalentModifierMask(Modifier::Command);

    // False tells the caller that the key was not used. The single action counted below belongs to
    // the event with Command.
    EXPECT_FALSE(button->performKeyEquivalent(*Event::keyEvent(EventType::KeyDown, KeyCode::D, "d")));
    EXPECT_TRUE(button->performKeyEquivalent(*Event::keyEvent(EventType::KeyDown, KeyCode::D, "d", Modifier::Command)));
    EXPECT_EQ(actions, 1);
}

TEST_F(ButtonTest, SizeToFitFollowsTheStyle)
{
    // Fixed metric: 13-point system font, each character 6.5 points wide, lines 15.6 high.
    auto push = Button::buttonWithTitle("Cancel");
    // "Cancel" has 6 characters, 6 * 6.5 = 39, and the push style adds 34 around the title.
    EXPECT_EQ(push->frame().size, (Size { 39 + 34, 32 }));

    auto checkbox = Button::checkboxWithTitle("Mute");
    // 18 points for the box and its gap, plus 4 * 6.5 = 26 for "Mute".
    EXPECT_EQ(checkbox->frame().size, (Size { 18 + 26, 18 }));

    auto plain = Button::create();
    plain->setBordered(false);
    plain->setTitle("OK");
    plain->setImage(Image::imageWithSize({ 16, 16 }));
    plain->setImagePosition(ImagePosition::ImageLeft);
    plain->sizeToFit();
    // Image, gap and title side by side: 16 + 4 + 2 * 6.5 = 33. The height is that of the taller
    // part, 16 against 15.6.
    EXPECT_EQ(plain->frame().size.width, 16 + 4 + 13);
    EXPECT_DOUBLE_EQ(plain->frame().size.height, 16);

    plain->setImagePosition(ImagePosition::ImageAbove);
    plain->sizeToFit();
    // Stacked, the heights add up with the same gap: 35.6.
    EXPECT_DOUBLE_EQ(plain->frame().size.height, 16 + 4 + 15.6);
}

// A button showing its image above (below) its title stacks the two, centred
// together, so that neither draws over the other.
TEST_F(ButtonTest, AnImageAboveOrBelowTheTitleStandsClearOfIt)
{
    auto window = makeWindow({ 100, 100, 200, 100 });
    auto button = Button::create({ 10, 10, 60, 60 });
    button->setBordered(false);
    button->setTitle("Audio");
    button->setImage(Image::imageWithSize({ 32, 32 }));
    window->contentView()->addSubview(button);
    for (const auto position : { ImagePosition::ImageAbove, ImagePosition::ImageBelow }) {
        button->setImagePosition(position);
        // Draws again for each position, since lastDrawing() holds the result of the latest
        // drawing.
        window->display();
        Rect image;
        Rect title;
        for (const auto& op : button->lastDrawing()) {
            if (op.kind == DrawOperation::Kind::DrawImage)
                image = op.rect;
            if (op.kind == DrawOperation::Kind::DrawText)
                title = op.rect;
        }
        const bool above = position == ImagePosition::ImageAbove;
        // In these coordinates y grows upwards: the bottom edge of the upper part must not lie
        // below the top edge of the lower part.
        EXPECT_GE(above ? image.minY() : title.minY(), (above ? title : image).maxY()) << static_cast<int>(position);
        // The middle of the two parts taken together is the middle of the 60-point button, 30,
        // with a small tolerance for rounding.
        EXPECT_NEAR((std::min(image.minY(), title.minY()) + std::max(image.maxY(), title.maxY())) / 2, 30, 0.01)
            << "centred together";
    }
}

// A button made without a title shows none: an image-only button draws its
// image and no text.
TEST_F(ButtonTest, ANewButtonIsUntitledAndDrawsNoText)
{
    auto window = makeWindow({ 100, 100, 200, 100 });
    auto button = Button::create({ 10, 10, 80, 32 });
    window->contentView()->addSubview(button);
    EXPECT_EQ(button->title(), "");
    EXPECT_EQ(button->displayedTitle(), "");
    window->display();
    for (const auto& op : button->lastDrawing())
        EXPECT_NE(op.kind, DrawOperation::Kind::DrawText) << op.text;
}

TEST_F(ButtonTest, AlternateTitleShowsWhileAToggleIsOn)
{
    auto button = counted(ButtonType::Toggle);
    button->setTitle("Mute");
    button->setAlternateTitle("Unmute");
    EXPECT_EQ(button->displayedTitle(), "Mute");
    button->performClick();
    EXPECT_EQ(button->displayedTitle(), "Unmute");
}

TEST_F(ButtonTest, SavedActionCanBePutBack)
{
    auto button = counted(ButtonType::MomentaryPushIn, "miniaturize:");
    auto target = View::create();
    button->setTarget(target);
    // The saved value carries the function, its name and the target, so one call can later restore
    // all three.
    auto saved = button->targetAction();
    int redirected = 0;
    button->setAction([&](Control&) { ++redirected; }, "onMinimize:");
    button->performClick();
    button->setTargetAction(saved);
    button->performClick();

    EXPECT_EQ(redirected, 1);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(button->action(), "miniaturize:");
    EXPECT_EQ(button->target(), target);
    // Ends the target only if neither the button nor `saved` holds it strongly. The restored
    // action is still set, but without its target it is not run.
    target.reset();
    EXPECT_FALSE(button->sendAction()); // the target is gone: nothing is sent
    EXPECT_EQ(actions, 1);
}

} // namespace
} // namespace ui
