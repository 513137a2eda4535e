/*
 * Pins down how windows behave without a real display: frames, ordering, key and main status,
 * closing, child windows, sheets, screen constraints and first responders. Most tests build
 * windows from a content rectangle, drive them through the public calls, and compare frames, the
 * application's lists or a delegate's recorded calls. Delegates are usually attached after the
 * setup steps, so that the recorded names cover just the action under test. Coordinates run upward
 * from the bottom left, so a window's top is its y plus its height, title bar included. Small
 * subclasses of Window and View stand in where a test has to count calls or force an answer.
 */
#include "ui/Window.h"

#include "WindowTestSupport.h"
#include "ui/Panel.h"
#include "ui/TextField.h"
#include "ui/View.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

using test::namesWithPrefix;
using test::RecordingWindowDelegate;
using Names = std::vector<std::string>;

class WindowTest : public test::UITest { };

// Plain pointers let an expected order be written as a short list. They are compared and not
// followed, and own nothing.
std::vector<Window*> raw(const std::vector<WindowRef>& windows)
{
    std::vector<Window*> result;
    for (const auto& w : windows)
        result.push_back(w.get());
    return result;
}

TEST_F(WindowTest, ContentRectAndFrameRectByStyle)
{
    struct Case {
        uint32_t style;
        double titleBar;
    };
    // A title bar takes height only when the window is titled and its content is not full size.
    // Resizable alone adds nothing to the frame.
    const Case cases[] = {
        { WindowStyle::Borderless, 0 },
        { WindowStyle::Titled, kTitleBarHeight },
        { kStandardStyle, kTitleBarHeight },
        { WindowStyle::Titled | WindowStyle::FullSizeContentView, 0 },
        { WindowStyle::Resizable, 0 },
    };
    for (const auto& c : cases) {
        // Going to the content rectangle and back must lose nothing: with a 22 high title bar, 500
        // becomes 478 and then 500 again.
        Rect content = Window::contentRectForFrameRect(Rect(0, 0, 500, 500), c.style);
        EXPECT_EQ(500 - content.size.height, c.titleBar) << "style " << c.style;
        EXPECT_EQ(Window::frameRectForContentRect(content, c.style), Rect(0, 0, 500, 500)) << "style " << c.style;
    }
    auto window = makeWindow(Rect(10, 20, 300, 200));
    // makeWindow is given the content rectangle. The title bar's 22 is added on top, so the origin
    // stays and 200 becomes 222.
    EXPECT_EQ(window->frame(), Rect(10, 20, 300, 222));
    EXPECT_EQ(window->contentView()->frame(), Rect(0, 0, 300, 200));
}

TEST_F(WindowTest, OrderingFollowsRequestsAndLevels)
{
    auto a = makeWindow(), b = makeWindow(), c = makeWindow();
    a->orderFront();
    b->orderFront();
    c->orderBack();
    // The list runs from front to back. c was ordered last but to the back, so it ends behind a.
    EXPECT_EQ(raw(app().orderedWindows()), (std::vector<Window*> { b.get(), a.get(), c.get() }));

    a->orderFront();
    EXPECT_EQ(app().orderedWindows().front(), a);

    // A floating window stays in front of normal ones ordered later.
    c->setLevel(WindowLevel::Floating);
    b->orderFront();
    EXPECT_EQ(raw(app().orderedWindows()), (std::vector<Window*> { c.get(), b.get(), a.get() }));

    // The second argument is the number of the window to go behind, which puts b directly after a.
    b->orderWindow(WindowOrderingMode::Below, a->windowNumber());
    EXPECT_EQ(raw(app().orderedWindows()), (std::vector<Window*> { c.get(), a.get(), b.get() }));

    // Every window made is listed, in the order it was made.
    EXPECT_EQ(raw(app().windows()), (std::vector<Window*> { a.get(), b.get(), c.get() }));
    EXPECT_EQ(app().windowWithWindowNumber(b->windowNumber()), b);
}

TEST_F(WindowTest, OrderOutRemovesFromListAndFromKey)
{
    auto a = makeWindow(), b = makeWindow();
    a->makeKeyAndOrderFront();
    b->makeKeyAndOrderFront();
    ASSERT_TRUE(b->isKeyWindow());
    ASSERT_TRUE(b->isMainWindow());
    b->orderOut();
    EXPECT_FALSE(b->isVisible());
    EXPECT_EQ(raw(app().orderedWindows()), (std::vector<Window*> { a.get() }));
    EXPECT_FALSE(b->isKeyWindow());
    // With b off the list, both the key and the main status pass to a, the window left in front.
    EXPECT_EQ(app().keyWindow(), a);
    EXPECT_EQ(app().mainWindow(), a);
}

TEST_F(WindowTest, ClosingTheKeyWindowMakesTheNextEligibleWindowKey)
{
    auto normal = makeWindow();
    auto borderless = makeWindow(Rect(0, 0, 50, 50), WindowStyle::Borderless);
    auto key = makeWindow();
    normal->makeKeyAndOrderFront();
    borderless->orderFront();
    key->makeKeyAndOrderFront();
    // Attached once the window is already key, and the notification recorder starts here too, so
    // both hold only what closing causes.
    auto delegate = std::make_shared<RecordingWindowDelegate>();
    key->setDelegate(delegate);
    base::test::NotificationRecorder notes;

    // The test still holds a reference to this window, so it leaves the application's list because
    // it was closed, not because it was destroyed.
    key->close();
    EXPECT_EQ(delegate->calls, (Names { "willClose", "didResignKey", "didResignMain" }));
    // The borderless window is in front but cannot become key.
    EXPECT_EQ(app().keyWindow(), normal);
    EXPECT_EQ(app().mainWindow(), normal);
    // The delegate heard one window, but the notifications cover both. The closing window gives up
    // key and then main; its successor becomes main first and then key.
    EXPECT_EQ(namesWithPrefix(notes, "NSWindow"),
              (Names { "NSWindowWillCloseNotification", "NSWindowDidResignKeyNotification",
                       "NSWindowDidResignMainNotification", "NSWindowDidBecomeMainNotification",
                       "NSWindowDidBecomeKeyNotification" }));
    // Released when closed: the application forgets it.
    EXPECT_EQ(raw(app().windows()), (std::vector<Window*> { normal.get(), borderless.get() }));
}

TEST_F(WindowTest, PerformCloseAsksTheDelegate)
{
    auto window = makeWindow();
    // Without this the application would forget the window on closing, and the last check counts
    // it as still listed.
    window->setReleasedWhenClosed(false);
    window->orderFront();
    auto delegate = std::make_shared<RecordingWindowDelegate>();
    delegate->shouldClose = false;
    window->setDelegate(delegate);
    window->performClose();
    EXPECT_TRUE(window->isVisible());
    delegate->shouldClose = true;
    window->performClose();
    EXPECT_FALSE(window->isVisible());
    // The refused attempt leaves a lone "shouldClose"; the accepted one adds "shouldClose" and
    // "willClose". No resign calls follow, because the window was ordered front without becoming
    // key.
    EXPECT_EQ(delegate->calls, (Names { "shouldClose", "shouldClose", "willClose" }));
    // Kept when closed: still one of the application's windows.
    EXPECT_EQ(app().windows().size(), 1u);
}

TEST_F(WindowTest, KeyAndMainEligibility)
{
    auto borderless = makeWindow(Rect(0, 0, 10, 10), WindowStyle::Borderless);
    // The request to become key is refused, but the ordering half still takes effect.
    borderless->makeKeyAndOrderFront();
    EXPECT_FALSE(borderless->isKeyWindow());
    EXPECT_TRUE(borderless->isVisible());

    auto window = makeWindow();
    window->makeKeyAndOrderFront();
    auto panel = Panel::create(Rect(0, 0, 100, 100), WindowStyle::Titled | WindowStyle::UtilityWindow);
    panel->makeKeyAndOrderFront();
    // A panel takes the key status but the main window stays main.
    EXPECT_TRUE(panel->isKeyWindow());
    EXPECT_TRUE(window->isMainWindow());
    EXPECT_FALSE(panel->isReleasedWhenClosed());
    EXPECT_TRUE(panel->hidesOnDeactivate());
}

TEST_F(WindowTest, ChildWindowMovesAndOrdersWithItsParent)
{
    auto parent = makeWindow(Rect(100, 100, 400, 300));
    auto child = makeWindow(Rect(120, 120, 50, 50), WindowStyle::Borderless);
    auto other = makeWindow();
    parent->orderFront();
    // The parent is on screen, so attaching the child shows it without a call of its own.
    parent->addChildWindow(child, WindowOrderingMode::Above);
    EXPECT_EQ(child->parentWindow(), parent);
    EXPECT_TRUE(child->isVisible());

    // The parent moves by (50, -20), and the child goes from (120, 120) to (170, 100) by the same
    // step.
    parent->setFrameOrigin({ 150, 80 });
    EXPECT_EQ(child->frame().origin, (Point { 170, 100 }));

    other->orderFront();
    // Ordering the parent front brings the child along and keeps it above the parent, with both
    // ahead of the other window.
    parent->orderFront();
    EXPECT_EQ(raw(app().orderedWindows()), (std::vector<Window*> { child.get(), parent.get(), other.get() }));

    parent->orderOut();
    EXPECT_FALSE(child->isVisible());
    parent->orderFront();
    EXPECT_TRUE(child->isVisible());

    parent->removeChildWindow(child.get());
    // Once detached, the child stays where the earlier move left it.
    parent->setFrameOrigin({ 0, 0 });
    EXPECT_EQ(child->frame().origin, (Point { 170, 100 }));
    EXPECT_EQ(child->parentWindow(), nullptr);
}

TEST_F(WindowTest, SetFrameTellsResizeAndMoveAndLaysOutContent)
{
    auto window = makeWindow(Rect(0, 0, 400, 300));
    auto delegate = std::make_shared<RecordingWindowDelegate>();
    window->setDelegate(delegate);
    auto pinned = View::create(Rect(300, 10, 90, 20));
    // The left margin is the part that stretches, so the view keeps its distance from the right
    // edge: 100 more width moves x from 300 to 400.
    pinned->setAutoresizingMask(Autoresizing::MinXMargin);
    window->contentView()->addSubview(pinned);

    // The frame starts as 400x322 at (0, 0). The first call changes size and origin and tells
    // both, resize first; the second changes only x and tells a move; the third changes nothing
    // and tells nothing. A height of 322 leaves the content 300 high.
    window->setFrame(Rect(10, 10, 500, 322), true);
    window->setFrame(Rect(20, 10, 500, 322), false);
    window->setFrame(Rect(20, 10, 500, 322), false);
    EXPECT_EQ(delegate->calls, (Names { "didResize", "didMove", "didMove" }));
    EXPECT_EQ(window->contentView()->frame(), Rect(0, 0, 500, 300));
    EXPECT_EQ(pinned->frame().origin.x, 400);
}

TEST_F(WindowTest, MovingToAnotherScreenIsTold)
{
    useTwoScreens();
    auto window = makeWindow(Rect(100, 100, 200, 100));
    window->orderFront();
    auto delegate = std::make_shared<RecordingWindowDelegate>();
    window->setDelegate(delegate);
    // This x lies on the second screen, to the left of the first. The change of screen is told
    // after the move.
    window->setFrameOrigin({ -1000, 100 });
    EXPECT_EQ(delegate->calls, (Names { "didMove", "didChangeScreen" }));
    EXPECT_EQ(window->screen(), Screen::screens()[1]);
}

TEST_F(WindowTest, UserResizeIsHeldBetweenMinAndMaxSizeAndKeepsTheTop)
{
    auto window = makeWindow(Rect(100, 100, 400, 300));
    window->setMinSize({ 300, 200 });
    window->setMaxSize({ 800, 600 });
    // The width asked for is raised to the minimum of 300 and the height is cut to the maximum of
    // 600. The top stays at 100 + 322 = 422, so y drops to 422 - 600 = -178.
    window->resizeByUser({ 100, 1000 });
    EXPECT_EQ(window->frame(), Rect(100, 100 + 322 - 600, 300, 600));
}

// Ordered onto the first screen (visible frame 0, 0, 1440 x 875): a window
// with a title bar keeps it below the visible top and, when resizable, fits
// the visible height; other windows stand where they are put.
TEST_F(WindowTest, OrderingFrontKeepsATitleBarWithinTheVisibleFrame)
{
    constexpr uint32_t kFixed = WindowStyle::Titled | WindowStyle::Closable;
    struct Case {
        const char* name;
        Rect content;
        uint32_t style;
        Rect expected;
    };
    // Frames are 22 taller than the content when titled. "top above" would reach 700 + 322 = 1022,
    // so y becomes 875 - 322 = 553. The resizable tall window is cut to 875 and starts at 0; the
    // fixed one keeps its 1022 and hangs below the screen at 875 - 1022 = -147.
    const Case cases[] {
        { "within", Rect(100, 100, 400, 300), kStandardStyle, Rect(100, 100, 400, 322) },
        { "top above", Rect(100, 700, 400, 300), kStandardStyle, Rect(100, 553, 400, 322) },
        { "too tall, resizable", Rect(100, 50, 400, 1000), kStandardStyle, Rect(100, 0, 400, 875) },
        { "too tall, fixed size", Rect(100, 50, 400, 1000), kFixed, Rect(100, -147, 400, 1022) },
        { "no title bar", Rect(100, 700, 400, 300), WindowStyle::Borderless, Rect(100, 700, 400, 300) },
    };
    for (const auto& c : cases) {
        auto window = makeWindow(c.content, c.style);
        window->orderFront();
        EXPECT_EQ(window->frame(), c.expected) << c.name;
    }
}

TEST_F(WindowTest, TheUsersMovesAndResizesAreConstrainedButTheProgramsFramesAreNot)
{
    auto window = makeWindow(Rect(100, 100, 400, 300));
    // A minimum height of 900 is more than the 875 visible, which sets the two limits against each
    // other in the resize below.
    window->setMinSize({ 300, 900 });
    window->makeKeyAndOrderFront();
    // The top would come to 1022, so the window is lowered to y 553; x is taken as asked.
    window->moveByUser({ 200, 700 });
    EXPECT_EQ(window->frame(), Rect(200, 553, 400, 322));
    // The screen's height wins over the minimum size.
    window->resizeByUser({ 400, 2000 });
    EXPECT_EQ(window->frame(), Rect(200, 0, 400, 875));
    // This top is at 1400, far above the visible frame, and the height is over 875, yet setFrame
    // takes both unchanged.
    window->setFrame(Rect(0, 500, 400, 900), false);
    EXPECT_EQ(window->frame(), Rect(0, 500, 400, 900));
}

// A kind of window with its own rule: it keeps the frame it is given, moved
// to a fixed place, and notes the screens it is asked about.
class PlacedWindow final : public Window {
public:
    static std::shared_ptr<PlacedWindow> create(const Rect& contentRect)
    {
        // The constructor is private, which std::make_shared could not call, so the object is made
        // with new inside the class.
        return std::shared_ptr<PlacedWindow>(new PlacedWindow(contentRect));
    }
    Rect constrainFrameRect(const Rect& frame, const std::shared_ptr<Screen>& screen) const override
    {
        // Noting comes before the answer and leaves the frame rule untouched, so the list holds
        // one entry for each time the window was asked.
        asked.push_back(screen);
        return Rect(Point { 10, 20 }, frame.size);
    }
    // Mutable because constrainFrameRect is const but has to record its calls.
    mutable std::vector<std::shared_ptr<Screen>> asked;

private:
    explicit PlacedWindow(const Rect& contentRect)
        : Window(contentRect, WindowStyle::Titled | WindowStyle::Resizable)
    {
    }
};

// A window that counts the frames set on it.
class FrameCountingWindow final : public Window {
public:
    static std::shared_ptr<FrameCountingWindow> create(const Rect& contentRect)
    {
        return std::shared_ptr<FrameCountingWindow>(new FrameCountingWindow(contentRect));
    }
    // Counts the call and passes it on, so the window still behaves like a plain one.
    void setFrame(const Rect& frame, bool display, bool animate = false) override
    {
        ++framesSet;
        Window::setFrame(frame, display, animate);
    }
    int framesSet { 0 };

private:
    explicit FrameCountingWindow(const Rect& contentRect)
        : Window(contentRect, WindowStyle::Titled | WindowStyle::Resizable)
    {
    }
};

TEST_F(WindowTest, OrderingFrontSetsTheFrameOnlyWhenTheConstraintMovesIt)
{
    auto within = FrameCountingWindow::create(Rect(100, 100, 400, 300));
    within->orderFront();
    // The constraint returned the frame the window already had, so setFrame must not be called at
    // all; an override would otherwise see a change that is none.
    EXPECT_EQ(within->framesSet, 0);
    auto above = FrameCountingWindow::create(Rect(100, 700, 400, 300));
    above->orderFront();
    EXPECT_EQ(above->framesSet, 1);
    EXPECT_EQ(above->frame(), Rect(100, 553, 400, 322));
}

TEST_F(WindowTest, AWindowsOwnConstraintIsAskedOnOrderingFrontAndOnTheUsersMovesAndResizes)
{
    useTwoScreens();
    auto window = PlacedWindow::create(Rect(100, 100, 400, 300));
    auto delegate = std::make_shared<RecordingWindowDelegate>();
    window->setDelegate(delegate);
    window->orderFront();
    EXPECT_EQ(window->frame(), Rect(10, 20, 400, 322));
    // The frame proposed lies on the second screen, which is therefore the one asked about. The
    // window's rule sends it back to (10, 20), where it already stands, so "willMove" is told but
    // no "didMove".
    window->moveByUser({ -1000, 100 });
    EXPECT_EQ(window->frame(), Rect(10, 20, 400, 322));
    // The origin stays at (10, 20) under the rule, so only the size changes and only "didResize"
    // is told.
    window->resizeByUser({ 500, 400 });
    EXPECT_EQ(window->frame(), Rect(10, 20, 500, 400));
    // The screen each frame was on: the first, the second (moved there), the first.
    const auto screens = Screen::screens();
    EXPECT_EQ(window->asked, (std::vector<std::shared_ptr<Screen>> { screens[0], screens[1], screens[0] }));
    EXPECT_EQ(delegate->calls, (Names { "didMove", "willMove", "didResize" }));

    // A sheet hangs from its parent without being asked.
    auto sheet = PlacedWindow::create(Rect(0, 0, 200, 100));
    window->beginSheet(sheet);
    EXPECT_TRUE(sheet->asked.empty());
}

TEST_F(WindowTest, CenterPutsTheWindowAThirdFromTheTopOfTheFreeSpace)
{
    auto window = makeWindow(Rect(0, 0, 440, 253));
    // The frame is 253 + 22 = 275 high, leaving 875 - 275 = 600 free. A third of that, 200, goes
    // above the window and 400 below; across, half of 1000 goes on each side.
    window->center();
    // Visible frame 1440x875; free space 1000 across and 600 high.
    EXPECT_EQ(window->frame().origin, (Point { 500, 400 }));
}

TEST_F(WindowTest, MiniaturizeAndDeminiaturize)
{
    auto window = makeWindow();
    window->makeKeyAndOrderFront();
    auto delegate = std::make_shared<RecordingWindowDelegate>();
    window->setDelegate(delegate);
    window->miniaturize();
    EXPECT_TRUE(window->isMiniaturized());
    EXPECT_FALSE(window->isVisible());
    // There is no other window to take over, so the key status is left with nobody.
    EXPECT_EQ(app().keyWindow(), nullptr);
    window->deminiaturize();
    EXPECT_FALSE(window->isMiniaturized());
    EXPECT_TRUE(window->isKeyWindow());
    // Key and main are given up between the two miniaturize calls, and taken back before
    // "didDeminiaturize". Here key comes before main, the reverse of the order seen when a closing
    // window hands over.
    EXPECT_EQ(delegate->calls, (Names { "willMiniaturize", "didResignKey", "didResignMain", "didMiniaturize",
                                        "didBecomeKey", "didBecomeMain", "didDeminiaturize" }));
}

TEST_F(WindowTest, SheetHangsFromTheParentAndEndsWithItsCode)
{
    auto parent = makeWindow(Rect(100, 100, 400, 300));
    parent->makeKeyAndOrderFront();
    auto sheet = makeWindow(Rect(0, 0, 200, 100), WindowStyle::Titled | WindowStyle::DocModalWindow);
    ModalResponse answer = 0;
    int calls = 0;
    // The handler captures locals by reference, which holds because it runs inside endSheet,
    // before the test returns.
    parent->beginSheet(sheet, [&](ModalResponse code) {
        answer = code;
        ++calls;
    });
    EXPECT_TRUE(sheet->isSheet());
    EXPECT_EQ(parent->attachedSheet(), sheet);
    EXPECT_TRUE(sheet->isKeyWindow());
    // The sheet's top meets the top of the parent's content at 100 + 300 = 400, below the title
    // bar that ends at 422.
    EXPECT_EQ(sheet->frame().maxY(), 400);
    EXPECT_EQ(sheet->frame().midX(), parent->frame().midX());

    // A second sheet waits its turn: refused while one is attached.
    parent->beginSheet(makeWindow(), nullptr);
    EXPECT_EQ(parent->attachedSheet(), sheet);

    parent->endSheet(sheet.get(), ModalResponseCode::OK);
    // The sheet has already ended, so this second code is dropped: the handler is not run again
    // and the answer stays OK.
    parent->endSheet(sheet.get(), ModalResponseCode::Cancel);
    EXPECT_EQ(answer, ModalResponseCode::OK);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_FALSE(sheet->isSheet());
    EXPECT_TRUE(parent->isKeyWindow());
}

// A view whose three responder answers are switches, so a test can make a change of first
// responder fail at a chosen step. With the defaults it agrees to everything.
class Field : public View {
public:
    static std::shared_ptr<Field> create() { return std::shared_ptr<Field>(new Field()); }
    bool acceptsFirstResponder() override { return accepts; }
    bool becomeFirstResponder() override { return becomes; }
    bool resignFirstResponder() override { return resigns; }
    bool accepts { true };
    bool becomes { true };
    bool resigns { true };

private:
    Field() : View(Rect(0, 0, 10, 10)) { }
};

TEST_F(WindowTest, MakeFirstResponderFollowsTheResponderAnswers)
{
    auto window = makeWindow();
    auto a = Field::create(), b = Field::create();
    window->contentView()->addSubview(a);
    window->contentView()->addSubview(b);
    // With no view chosen, the window itself is the first responder.
    EXPECT_EQ(window->firstResponder(), window);

    EXPECT_TRUE(window->makeFirstResponder(a));
    EXPECT_EQ(window->firstResponder(), a);

    // The present holder can block the change by refusing to resign, and then keeps the status.
    a->resigns = false;
    EXPECT_FALSE(window->makeFirstResponder(b));
    EXPECT_EQ(window->firstResponder(), a);
    a->resigns = true;

    b->accepts = false;
    EXPECT_FALSE(window->makeFirstResponder(b));
    b->accepts = true;

    // A responder that refuses to become first leaves the window first; still true.
    b->becomes = false;
    // By the time b refuses, a has already resigned, so the status cannot go back to it and falls
    // to the window.
    EXPECT_TRUE(window->makeFirstResponder(b));
    EXPECT_EQ(window->firstResponder(), window);

    // A view of another window cannot become first responder here.
    auto stranger = Field::create();
    makeWindow()->contentView()->addSubview(stranger);
    EXPECT_FALSE(window->makeFirstResponder(stranger));

    // Removing the first responder's view gives the status back to the window.
    EXPECT_TRUE(window->makeFirstResponder(a));
    // No makeFirstResponder call is made here; taking the view out of the window is enough to end
    // its status.
    a->removeFromSuperview();
    EXPECT_EQ(window->firstResponder(), window);
}

TEST_F(WindowTest, InitialFirstResponderTakesOverWhenTheWindowBecomesKey)
{
    auto window = makeWindow();
    auto field = Field::create();
    window->contentView()->addSubview(field);
    // Set before the window is first made key, since that is the moment it is put to use.
    window->setInitialFirstResponder(field);
    window->makeKeyAndOrderFront();
    EXPECT_EQ(window->firstResponder(), field);
}

TEST_F(WindowTest, MissingArgumentsChangeNothing)
{
    auto window = makeWindow();
    window->makeKeyAndOrderFront();
    window->addChildWindow(nullptr, WindowOrderingMode::Above);
    // A window offered as its own child is ignored like a null one, which keeps the parent chain
    // free of a loop.
    window->addChildWindow(window, WindowOrderingMode::Above);
    window->beginSheet(nullptr);
    window->endSheet(nullptr);
    window->removeChildWindow(nullptr);
    window->contentView()->addSubview(nullptr);
    EXPECT_TRUE(window->childWindows().empty());
    EXPECT_EQ(window->attachedSheet(), nullptr);
    // Null is a valid request here, not a missing argument: it hands the status to the window and
    // succeeds.
    EXPECT_TRUE(window->makeFirstResponder(nullptr));
    EXPECT_EQ(window->firstResponder(), window);
    EXPECT_TRUE(window->isKeyWindow());
}

TEST_F(WindowTest, WindowLevelKeysAndStateProperties)
{
    // The argument is a key that is looked up, not a level. Keys outside the known range, such as
    // -1 and 99, fall back to Normal.
    EXPECT_EQ(windowLevelForKey(4), WindowLevel::Normal);
    EXPECT_EQ(windowLevelForKey(5), WindowLevel::Floating);
    EXPECT_EQ(windowLevelForKey(10), WindowLevel::ModalPanel);
    EXPECT_EQ(windowLevelForKey(8), WindowLevel::MainMenu);
    EXPECT_EQ(windowLevelForKey(9), WindowLevel::Status);
    EXPECT_EQ(windowLevelForKey(11), WindowLevel::PopUpMenu);
    EXPECT_EQ(windowLevelForKey(-1), WindowLevel::Normal);
    EXPECT_EQ(windowLevelForKey(99), WindowLevel::Normal);
}

} // namespace
} // namespace ui

namespace ui {
namespace {

// Observers hear each change of the first responder, the window itself when
// the view gives it up; a refused change and a change to the same responder
// tell nobody; a removed or gone observer hears nothing.
TEST_F(WindowTest, FirstResponderObserversHearEachChange)
{
    auto window = makeWindow({ 0, 0, 300, 200 });
    auto first = TextField::create({ 10, 10, 100, 22 });
    auto second = TextField::create({ 10, 40, 100, 22 });
    // A label declines to be first responder, which gives the test its refused change.
    auto label = TextField::labelWithString("label");
    for (const auto& view : { first, second, label })
        window->contentView()->addSubview(view);
    // The shared pointer is only a token: its address identifies the registration for removal, and
    // its lifetime bounds it. The value inside is not used.
    auto observer = std::make_shared<int>(0);
    // Addresses are compared as untyped pointers, so a match with first.get() needs the Responder
    // part to sit at the start of the TextField object.
    std::vector<const void*> heard;
    window->addFirstResponderObserver(observer, [&](const ResponderRef& responder) { heard.push_back(responder.get()); });

    window->makeFirstResponder(first);
    window->makeFirstResponder(first);
    window->makeFirstResponder(label);
    window->makeFirstResponder(second);
    window->makeFirstResponder(nullptr);
    // Five requests give three reports: the repeat of first and the refused label are silent, and
    // null is heard as the window.
    EXPECT_EQ(heard, (std::vector<const void*> { first.get(), second.get(), window.get() }));

    window->removeFirstResponderObserver(observer.get());
    window->makeFirstResponder(first);
    auto gone = std::make_shared<int>(0);
    int goneHeard = 0;
    window->addFirstResponderObserver(gone, [&](const ResponderRef&) { ++goneHeard; });
    // The registration does not keep its token alive, so dropping it here silences the observer
    // without a call to remove it.
    gone.reset();
    window->makeFirstResponder(second);
    // Two more changes have happened since the removal, to first and then to second, and neither
    // may be added to the three heard.
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(goneHeard, 0);
}

} // namespace
} // namespace ui
