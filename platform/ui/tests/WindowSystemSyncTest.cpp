/*
 * Checks what the application reports to its window system backend, and when. The tests change
 * windows, run the main loop once through pass(), and compare the lines a recording backend noted
 * for a window's number. Changes are gathered until the pass ends, so several made before one
 * pass() are told together. The fixture installs the recorder in SetUp and takes it away in
 * TearDown; two tests also replace it themselves, to check that the old backend is disconnected
 * and that the headless one takes over.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "ui/Application.h"
#include "ui/Color.h"
#include "ui/View.h"
#include "ui/WindowSystemBackend.h"
#include "base/test/ScopedEnvironment.h"
#include "ui/UserPresence.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

// A backend on a pretend display that writes down what it is told.
class RecordingWindowSystem final : public WindowSystemBackend {
public:
    bool isOnScreen() const override { return true; }
    void createWindow(const Window& w) override { note("create", w.windowNumber()); }
    void destroyWindow(int number) override { note("destroy", number); }
    void orderFront(const Window& w) override { note("front", w.windowNumber()); }
    void orderOut(int number) override { note("out", number); }
    void setFrame(const Window& w) override
    {
        // Only the size is noted, cut to whole numbers, so a change of origin alone would read the
        // same as the frame before.
        note("frame", w.windowNumber(), std::to_string(int(w.frame().width())) + "x" + std::to_string(int(w.frame().height())));
    }
    void setTitle(const Window& w) override { note("title", w.windowNumber(), w.title()); }
    void setMiniaturized(const Window& w, bool flag) override { note(flag ? "minimise" : "restore", w.windowNumber()); }
    void setFullScreen(const Window& w, bool flag) override { note(flag ? "full" : "windowed", w.windowNumber()); }
    void makeKey(const Window& w) override { note("key", w.windowNumber()); }
    // A cursor belongs to no window, so it goes into the separate list and does not show up in
    // about().
    void setCursor(Cursor::Kind) override { calls.push_back("cursor"); }
    void redraw(Window& w, const Rect& rect) override
    {
        note("redraw", w.windowNumber(), std::to_string(int(rect.width())) + "x" + std::to_string(int(rect.height())));
    }
    // Counted rather than listed, which keeps the per-window lists free of entries that come from
    // the pass itself.
    void flush() override { ++flushes; }
    void disconnect() override { ++disconnects; }

    // The calls about one window, in order.
    std::vector<std::string> about(int number) const
    {
        std::vector<std::string> mine;
        for (const auto& [n, text] : perWindow)
            if (n == number)
                mine.push_back(text);
        return mine;
    }
    // Leaves flushes and disconnects as they are; a test that needs a difference saves the count
    // first.
    void clear() { perWindow.clear(), calls.clear(); }

    // Keyed by number and not by pointer, because entries are still read after their window is
    // gone.
    std::vector<std::pair<int, std::string>> perWindow;
    std::vector<std::string> calls;
    int flushes { 0 };
    int disconnects { 0 };

private:
    void note(const std::string& what, int number, const std::string& detail = {})
    {
        perWindow.emplace_back(number, detail.empty() ? what : what + " " + detail);
    }
};

// The application tells its backend what changed, at the end of each pass.
class WindowSystemSyncTest : public test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        Application::sharedApplication()->setWindowSystemBackend(m_display);
    }
    void TearDown() override
    {
        // The application may already be gone, hence the check. Otherwise the recorder is let go
        // before the base fixture is torn down.
        if (auto* app = Application::sharedApplication())
            app->setWindowSystemBackend(nullptr);
        UITest::TearDown();
    }
    static void pass() { base::RunLoop::main()->runPending(); }

    // The fixture keeps its own reference, so the counts can be read after the application has
    // dropped the backend.
    std::shared_ptr<RecordingWindowSystem> m_display { std::make_shared<RecordingWindowSystem>() };
};

TEST_F(WindowSystemSyncTest, AWindowAppearsWhenShownAndOnlyChangesAreToldAfter)
{
    auto window = makeWindow(Rect(100, 100, 300, 200), WindowStyle::Borderless);
    window->setTitle("Notes");
    pass();
    EXPECT_TRUE(m_display->about(window->windowNumber()).empty()) << "a window that never showed is not made";

    window->makeKeyAndOrderFront();
    pass();
    // The title set before showing gets no line of its own, since createWindow is handed the whole
    // window. There is no "key" either: a borderless window cannot become key, even through
    // makeKeyAndOrderFront.
    EXPECT_EQ(m_display->about(window->windowNumber()),
              (std::vector<std::string> { "create", "front", "redraw 300x200" }));

    m_display->clear();
    pass();
    EXPECT_TRUE(m_display->about(window->windowNumber()).empty()) << "nothing changed";

    window->setTitle("Notes 2");
    // The title was changed first, yet the frame is told first: the order within a pass is the
    // backend protocol's, not that of the calls.
    window->setFrame(Rect(120, 100, 320, 200), true);
    pass();
    EXPECT_EQ(m_display->about(window->windowNumber()),
              (std::vector<std::string> { "frame 320x200", "title Notes 2", "redraw 320x200" }));

    m_display->clear();
    window->orderOut();
    pass();
    EXPECT_EQ(m_display->about(window->windowNumber()), (std::vector<std::string> { "out" }));
}

TEST_F(WindowSystemSyncTest, AViewThatRedrawsRedrawsItsWindowAndAClosedWindowGoes)
{
    auto window = makeWindow(Rect(100, 100, 200, 100), WindowStyle::Titled | WindowStyle::Closable);
    window->setReleasedWhenClosed(false);
    window->makeKeyAndOrderFront();
    pass();
    // Read while the window exists, because "destroy" is looked up by number after the reference
    // is dropped.
    int number = window->windowNumber();
    EXPECT_EQ(m_display->about(number).back(), "key") << "the key window takes the focus";

    m_display->clear();
    window->contentView()->setNeedsDisplay(true);
    pass();
    ASSERT_EQ(m_display->about(number).size(), 1u);
    // rfind with position 0 tests for a prefix; the size redrawn is not the point here.
    EXPECT_EQ(m_display->about(number).front().rfind("redraw ", 0), 0u);

    m_display->clear();
    window->close();
    window.reset();
    pass();
    EXPECT_EQ(m_display->about(number).back(), "destroy");
}

TEST_F(WindowSystemSyncTest, MinimisingAndFullScreenAreToldAndTheHeadlessModelIsToldNothing)
{
    auto window = makeWindow(Rect(100, 100, 200, 100));
    window->makeKeyAndOrderFront();
    pass();
    m_display->clear();
    window->miniaturize();
    pass();
    EXPECT_EQ(m_display->about(window->windowNumber()), (std::vector<std::string> { "minimise" }));

    m_display->clear();
    window->deminiaturize();
    pass();
    auto restored = m_display->about(window->windowNumber());
    // Only "restore" is looked for, because bringing a window back may be told along with other
    // changes.
    EXPECT_NE(std::find(restored.begin(), restored.end(), "restore"), restored.end());

    m_display->clear();
    window->toggleFullScreen();
    // Full screen is entered through a transition, so two passes are run before the window is
    // expected to be in it.
    pass();
    pass();
    ASSERT_TRUE(window->isFullScreen());
    auto full = m_display->about(window->windowNumber());
    EXPECT_NE(std::find(full.begin(), full.end(), "full"), full.end());

    // Saved so that the later comparison shows the title change and its pass no longer reach the
    // old backend.
    int flushes = m_display->flushes;
    Application::sharedApplication()->setWindowSystemBackend(nullptr);
    EXPECT_EQ(m_display->disconnects, 1) << "a backend let go is disconnected";
    window->setTitle("after");
    pass();
    EXPECT_EQ(m_display->flushes, flushes);
    EXPECT_FALSE(Application::sharedApplication()->windowSystemBackend().isOnScreen());
}

TEST_F(WindowSystemSyncTest, WithoutAReachableDisplayProgramsStayHeadless)
{
    struct Case {
        const char* display;
        const char* headless;
        bool named;
    } cases[] {
        { nullptr, nullptr, false },
        { "", nullptr, false },
        { ":0", "1", false },
        { "/nonexistent/socket:99", nullptr, true },
        { "/nonexistent/socket:99", "0", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.display ? c.display : "(unset)") + " " + (c.headless ? c.headless : ""));
        base::test::ScopedEnvironment display("DISPLAY", c.display);
        base::test::ScopedEnvironment headless(kHeadlessVariable, c.headless);
        EXPECT_EQ(environmentNamesDisplay(), c.named);
        // Clears an explicit answer, so that one left by an earlier row cannot decide this row's
        // check.
        UserPresence::setInteractive(std::nullopt);
        useWindowSystemFromEnvironment();
        EXPECT_FALSE(Application::sharedApplication()->windowSystemBackend().isOnScreen());
        EXPECT_FALSE(UserPresence::isInteractive()) << "no one sees the windows";
    }
    // The first row replaces the recorder; the later rows replace other backends and must not
    // disconnect it again.
    EXPECT_EQ(m_display->disconnects, 1) << "the backend before was let go once";
}

} // namespace
} // namespace ui
