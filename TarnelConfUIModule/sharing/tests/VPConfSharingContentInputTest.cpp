// The received share's document view while the user controls the sharer's
// computer: what reaches the share interface (the simulated one keeps what
// reached the sharer), what the input method gets, the composition window.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "business/IQorShareEventSink.h"
#include "sharing/tests/RemoteControlTestSupport.h"
#include "sharing/viewing/VMInputMethodView.h"
#include "sharing/viewing/VMInputMethodWindow.h"
#include "ui/AttributedString.h"
#include "ui/Responder.h"
#include "ui/TextInputContext.h"
#include "ui/TextMeasurer.h"
#include "ui/test/ScriptedInputMethod.h"

namespace confui::test {
namespace {

using ui::EventType;
using Step = ui::test::ScriptedInputMethod::Step;

// A virtual key code, which names the key's place on the keyboard and not the character it types.
constexpr uint16_t kKeyN = 45;
// Any number would do. It is given to each typed key so that a built event can be checked for
// carrying the same one.
constexpr int kKeyWindow = 12;
constexpr const char* kLeftArrowCharacter = "\xef\x9c\x82"; // U+F702, as the keyboard gives it

// Writes down the mouse-downs that travel on along the responder chain.
class MouseDownRecorder final : public ui::Responder {
public:
    // Counts and does not pass the event further, so the chain ends here.
    void mouseDown(const ui::Event&) override { ++downs; }
    int downs { 0 };
};

// Builds only the key-down. A test that needs the key-up makes it itself.
ui::EventRef typedKey(uint16_t keyCode, std::string characters, ui::ModifierFlags flags = 0)
{
    return ui::Event::keyEvent(EventType::KeyDown, keyCode, std::move(characters), flags, kKeyWindow);
}

// What the sharer got, as "characters/key code" for key events.
std::vector<std::string> remoteKeysDelivered(sim::SimShare& share)
{
    // Text and key code are joined because they can come from different places: committed text
    // travels under the code of the key that committed it, so "n/36" is an n sent out by Return.
    std::vector<std::string> keys;
    for (const auto& event : share.deliveredRemoteControlInput())
        keys.push_back(event->characters() + "/" + std::to_string(event->keyCode()));
    return keys;
}

// The user holds the privilege over Alice's share and may control it; the
// business layer then tells the module that controlling started.
void setRemoteControlState(sim::SimBusinessLayer& layer, sim::SimShare& share, bool privilege, bool controlling)
{
    // Both answers are set before the event is raised, since listeners may ask for them while
    // handling it. Without control no event is raised at all, only the answers change.
    share.answers().set(&IQorShareAPI::HasRemoteControlPrivilege, privilege);
    share.answers().set(&IQorShareAPI::IsUserControlling, controlling);
    if (controlling)
        layer.raise(&IQorShareEventSink::OnEnterRemoteControllingStatus, int32_t(7));
    // Done last, so whatever entering control may have sent is not counted by the test.
    share.clearDeliveredRemoteControlInput();
}

} // namespace

TEST_F(ShareViewTest, AKeyCommittedByTheKeyboardReachesTheSharerAsABuiltKeyDown)
{
    RemoteControlSetUp remoteControl;
    remoteControl.install(*controller, madeRemote, log);
    showShare(kShareViewSharer, { 400, 300 }, 1600, 1200);
    setRemoteControlState(layer(), share(), true, true);
    auto content = controller->contentView();

    auto typed = typedKey(ui::KeyCode::A, "a", ui::Modifier::Shift);
    // Moves the clock on between making the event and handling it. The built event's timestamp
    // then matches only if it was copied from the typed key.
    advance(0.5);
    // The view does not forward this event. The text goes through the input context, comes back as
    // committed, and a new key-down is built from it.
    content->keyDown(*typed);
    content->keyUp(*ui::Event::keyEvent(EventType::KeyUp, ui::KeyCode::A, "a", 0, kKeyWindow));

    const auto& delivered = share().deliveredRemoteControlInput();
    // Fatal, since both entries are indexed below.
    ASSERT_EQ(delivered.size(), 2u) << "the built key-down, then the real key-up; not the real key-down";
    const ui::Event& built = *delivered[0];
    // The built event takes its characters from the committed text and its key code, window number
    // and timestamp from the typed key. Shift is dropped, as are the unmodified characters and the
    // location.
    EXPECT_EQ(built.type(), EventType::KeyDown);
    EXPECT_EQ(built.characters(), "a");
    EXPECT_EQ(built.charactersIgnoringModifiers(), "");
    EXPECT_EQ(built.modifierFlags(), 0u);
    EXPECT_EQ(built.locationInWindow(), (ui::Point { 0, 0 }));
    EXPECT_EQ(built.keyCode(), ui::KeyCode::A);
    EXPECT_EQ(built.windowNumber(), kKeyWindow);
    EXPECT_EQ(built.timestamp(), typed->timestamp());
    EXPECT_EQ(delivered[1]->type(), EventType::KeyUp);
    // The last call is the key-up's, which is sent on as it came.
    EXPECT_EQ(calls().last(&IQorShareAPI::SendRemoteControlInput).arg<0>(), renderView());
    EXPECT_EQ(calls().last(&IQorShareAPI::SendRemoteControlInput).arg<1>(), 3);
    EXPECT_EQ(calls().last(&IQorShareAPI::SendRemoteControlInput).arg<3>(), 0);
}

TEST_F(ShareViewTest, KeysGoToTheSharerAtOnceOrThroughTheInputMethod)
{
    RemoteControlSetUp remoteControl;
    remoteControl.install(*controller, madeRemote, log);
    showShare(kShareViewSharer, { 400, 300 }, 1600, 1200);
    setRemoteControlState(layer(), share(), true, true);
    auto content = controller->contentView();
    // Plays back a fixed list of steps for each key code and records the keys it was given, so a
    // test can tell whether a key went through it.
    auto method = std::make_shared<ui::test::ScriptedInputMethod>();
    // Marking text opens a composition. This is how the composing cases below get into that state.
    method->onKey(kKeyN, { Step::mark("n") });
    method->onKey(ui::KeyCode::LeftArrow, { Step::mark("n") });
    method->onKey(ui::KeyCode::Return, { Step::commit("n") });
    ui::TextInputContext::selectInputMethod(method);
    struct Case {
        const char* name;
        bool composing;
        uint16_t keyCode;
        std::string characters;
        bool toInputMethod;
        std::vector<std::string> delivered;
    };
    // Arrows and Return skip the input method only while nothing is being composed. Tab and a key
    // without characters skip it here, Tab even during a composition. In "return while composing"
    // the method commits its n, so the sharer gets "n/36" and not "\r/36".
    const Case cases[] = {
        { "an arrow", false, ui::KeyCode::LeftArrow, kLeftArrowCharacter, false, { std::string(kLeftArrowCharacter) + "/123" } },
        { "an arrow while composing", true, ui::KeyCode::LeftArrow, kLeftArrowCharacter, true, {} },
        { "return", false, ui::KeyCode::Return, "\r", false, { "\r/36" } },
        { "return while composing", true, ui::KeyCode::Return, "\r", true, { "n/36" } },
        { "tab", false, ui::KeyCode::Tab, "\t", false, { "\t/48" } },
        { "tab while composing", true, ui::KeyCode::Tab, "\t", false, { "\t/48" } },
        { "a dead key", false, 33, "", false, { "/33" } },
        { "a key the input method leaves", false, ui::KeyCode::S, "s", true, { "s/1" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The arrow and tab cases can leave marked text behind, which would turn the next case
        // into a composing one.
        content->unmarkText();
        if (c.composing)
            content->keyDown(*typedKey(kKeyN, "n"));
        ASSERT_EQ(content->hasMarkedText(), c.composing);
        // Cleared after the composition is set up, so only the key under test is counted.
        share().clearDeliveredRemoteControlInput();
        // The record of handled keys grows over the whole loop; each case looks at the difference.
        const size_t handled = method->keysHandled().size();

        content->keyDown(*typedKey(c.keyCode, c.characters));

        EXPECT_EQ(method->keysHandled().size() - handled, c.toInputMethod ? 1u : 0u);
        EXPECT_EQ(remoteKeysDelivered(share()), c.delivered);
    }
}

TEST_F(ShareViewTest, ComposedTextShowsInTheCompositionWindowAndGoesOutCharacterByCharacter)
{
    RemoteControlSetUp remoteControl;
    remoteControl.install(*controller, madeRemote, log);
    showShare(kShareViewSharer, { 400, 300 }, 1600, 1200);
    setRemoteControlState(layer(), share(), true, true);
    auto content = controller->contentView();
    auto method = std::make_shared<ui::test::ScriptedInputMethod>();
    method->onKey(kKeyN, { Step::mark("ni") });
    // Three Chinese characters, three bytes each in UTF-8. They must leave as three key events,
    // split at characters and not at bytes, each under the Space key's code 49.
    method->onKey(ui::KeyCode::Space, { Step::commit("\xe4\xbd\xa0\xe5\xa5\xbd\xe5\x90\x97") });
    // The script has no step for Escape, so the end of the composition must come from the view and
    // not from a commit or a new mark.
    method->onKey(ui::KeyCode::Escape, {});
    ui::TextInputContext::selectInputMethod(method);
    auto window = content->inputMethodWindow();

    content->keyDown(*typedKey(kKeyN, "n"));
    EXPECT_TRUE(content->hasMarkedText());
    EXPECT_TRUE(window->isVisible());
    // Text still being composed stays local. Only a commit goes out.
    EXPECT_TRUE(share().deliveredRemoteControlInput().empty());
    // An input method asks this to learn where the text is on screen. The answer is not used here;
    // the composition window's position is checked after the call.
    content->firstRectForCharacterRange({ 0, 2 }, nullptr);
    EXPECT_EQ(window->frame().origin, (ui::Point { 5, 32 }));

    content->keyDown(*typedKey(ui::KeyCode::Space, " "));
    EXPECT_EQ(remoteKeysDelivered(share()), (std::vector<std::string> { "\xe4\xbd\xa0/49", "\xe5\xa5\xbd/49", "\xe5\x90\x97/49" }));
    EXPECT_FALSE(content->hasMarkedText());
    EXPECT_FALSE(window->isVisible());

    // Starts a second composition, as the first was ended by the commit.
    content->keyDown(*typedKey(kKeyN, "n"));
    content->keyDown(*typedKey(ui::KeyCode::Escape, "\x1b"));
    EXPECT_FALSE(content->hasMarkedText()) << "escape ends the composition";
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ShareViewTest, WithoutControlTypedTextAndTheWheelStayLocal)
{
    RemoteControlSetUp remoteControl;
    remoteControl.install(*controller, madeRemote, log);
    showShare(kShareViewSharer, { 400, 300 }, 1600, 1200);
    // In original size the 1600 x 1200 content is larger than the 400 x 300 viewport, which gives
    // the wheel something to scroll.
    controller->onSetShareViewMode1(ShareViewModeOriginalSize, ShareViewModeOriginalSize);
    // Privilege without control: the user could take control but has not, so input must not leave.
    setRemoteControlState(layer(), share(), true, false);
    share().ConfigureRenderForRemoteControl(renderView(), 2); // the share service would take input from this view
    auto content = controller->contentView();
    const ui::Point before = scrolledTo();
    calls().clear();

    content->keyDown(*typedKey(ui::KeyCode::A, "a"));
    // This is the call an input method commits text with, made directly to cover text that arrives
    // without a key-down. The not-found range means nothing is replaced.
    content->insertText("typed", { base::kNotFound, 0 });
    content->scrollWheel(*ui::Event::scrollEvent({ 100, 100 }, 0, -40, kKeyWindow));

    EXPECT_EQ(calls().count(&IQorShareAPI::SendRemoteControlInput), 0u) << "committed text is dropped while not controlling";
    EXPECT_NE(scrolledTo(), before) << "the wheel scrolls the local view";

    setRemoteControlState(layer(), share(), true, true);
    // Read again after control starts, because the first wheel turn has already moved the view.
    const ui::Point controlled = scrolledTo();
    // The same wheel turn as before, now the sharer's alone: it is delivered and the local view
    // stays put.
    content->scrollWheel(*ui::Event::scrollEvent({ 100, 100 }, 0, -40, kKeyWindow));
    EXPECT_EQ(scrolledTo(), controlled);
    ASSERT_EQ(share().deliveredRemoteControlInput().size(), 1u);
    EXPECT_EQ(share().deliveredRemoteControlInput().front()->type(), EventType::ScrollWheel);
}

TEST_F(ShareViewTest, AClickWithThePrivilegeButWithoutControlTakesControlOfTheShownShare)
{
    RemoteControlSetUp remoteControl;
    remoteControl.install(*controller, madeRemote, log);
    showShare(kShareViewSharer, { 400, 300 }, 1600, 1200);
    auto content = controller->contentView();
    struct Case {
        const char* name;
        bool privilege;
        bool controlling;
        bool grabs;
        size_t sent;
    };
    const Case cases[] = {
        { "privilege, no control", true, false, true, 0 },
        { "no privilege", false, false, false, 0 },
        { "privilege and control", true, true, false, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setRemoteControlState(layer(), share(), c.privilege, c.controlling);
        calls().clear();
        // The release of the button is what takes control. The click that takes it is used up by
        // that, so nothing of it is delivered to the sharer.
        content->mouseUp(*ui::Event::mouseEvent(EventType::LeftMouseUp, { 50, 50 }, kKeyWindow));
        // Fatal, because the next check reads the last recorded call.
        ASSERT_EQ(calls().count(&IQorShareAPI::GrabRemoteControl), c.grabs ? 1u : 0u);
        if (c.grabs) {
            EXPECT_EQ(calls().last(&IQorShareAPI::GrabRemoteControl).arguments, std::tuple(kShareViewSharer, kShareViewMe, 1));
        }
        EXPECT_EQ(share().deliveredRemoteControlInput().size(), c.sent);
    }
}

TEST_F(ShareViewTest, InFullScreenTheControllingUsersMouseDownIsTheSharersAlone)
{
    RemoteControlSetUp remoteControl;
    remoteControl.install(*controller, madeRemote, log);
    showShare(kShareViewSharer, { 400, 300 }, 1600, 1200);
    auto content = controller->contentView();
    auto chain = std::make_shared<MouseDownRecorder>();
    // Stands in for whatever follows the view in the responder chain. The local pointer keeps the
    // recorder alive through the loop.
    content->setNextResponder(chain);
    struct Case {
        const char* name;
        bool controlling;
        bool fullScreen;
        int passedOn;
        size_t sent;
    };
    // Only control and full screen together keep the click from travelling on. In a window the
    // controlling user's click goes both ways, to the sharer and up the chain.
    const Case cases[] = {
        { "controlling in full screen", true, true, 0, 1 },
        { "controlling in a window", true, false, 1, 1 },
        { "not controlling in full screen", false, true, 1, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setRemoteControlState(layer(), share(), true, c.controlling);
        // The call toggles, so it may only be made when the state differs. The cases run full
        // screen, window, full screen, which takes one switch each.
        if (mainUIMgr().isFullScreen() != c.fullScreen) {
            mainUIMgr().toggleFullScreen();
            // Gives the switch time to finish before the state is asserted.
            advance(1.0);
        }
        ASSERT_EQ(mainUIMgr().isFullScreen(), c.fullScreen);
        chain->downs = 0;
        content->mouseDown(*ui::Event::mouseEvent(EventType::LeftMouseDown, { 50, 50 }, kKeyWindow));
        EXPECT_EQ(chain->downs, c.passedOn);
        EXPECT_EQ(share().deliveredRemoteControlInput().size(), c.sent);
    }
}

TEST_F(ShareViewTest, TheCompositionWindowIsSizedByItsText)
{
    // Made on its own with no document view, so the size follows from the text alone.
    auto window = VMInputMethodWindow::create();
    window->setMarkedText("");
    EXPECT_FALSE(window->isVisible());
    window->setMarkedText("ab");
    EXPECT_TRUE(window->isVisible());
    // The short text needs less than the least width, so 50 applies.
    EXPECT_EQ(window->frame().size, (ui::Size { 50, 20 }));
    const std::string longer = "The quick brown fox";
    // Measured with the shared measurer, so the expectation holds whatever font is in use.
    const double measured = ui::TextMeasurer::shared()->sizeOfString(ui::AttributedString(longer)).width;
    // A text narrower than 50 would be widened to the minimum and the check below would no longer
    // test the measured width.
    ASSERT_GT(measured, 50);
    window->setMarkedText(longer);
    // The fraction is cut off, not rounded: a measured 118.7 gives 118. The height stays at 20.
    EXPECT_EQ(window->frame().size, (ui::Size { std::trunc(measured), 20 }));
    EXPECT_EQ(window->inputMethodView()->textField()->stringValue(), longer);
    // Clearing the text hides a window that was showing, which the empty text at the start could
    // not prove.
    window->setMarkedText("");
    EXPECT_FALSE(window->isVisible());
    window->close();
}

} // namespace confui::test
