// The window-system fixture's own helpers: clicks through hit-testing and
// finding views.
#include "ui/test/UITest.h"

#include <functional>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "ui/Box.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"

namespace ui::test {
namespace {

// Counts the mouse-downs that reach it.
class ClickCountingView : public View {
public:
    static std::shared_ptr<ClickCountingView> create(const Rect& frame)
    {
        return std::shared_ptr<ClickCountingView>(new ClickCountingView(frame));
    }
    // Does not pass the event on to the base class; a hit shows in the counter alone.
    void mouseDown(const Event&) override { ++mouseDowns; }

    int mouseDowns { 0 };

protected:
    using View::View;
};

class UITestTest : public UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        showWindowWithButton();
    }
    // A key window with a "Join" button at (20, 20), 80x32.
    void showWindowWithButton()
    {
        // Called again for each case of a table, so the count has to start from zero along with
        // the new window and button.
        actions = 0;
        window = makeWindow({ 100, 100, 300, 200 });
        button = Button::buttonWithTitle("Join", [this](Control&) { ++actions; });
        button->setFrame({ 20, 20, 80, 32 });
        window->contentView()->addSubview(button);
        window->makeKeyAndOrderFront();
    }

    WindowRef window;
    ButtonRef button;
    int actions { 0 };
};

TEST_F(UITestTest, ClickViewSendsTheActionOnlyWhenTheButtonIsTheViewTheWindowHits)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;
        int expected;
    };
    // The steps capture the fixture and not the button, so they act on the window and button that
    // are current when they run, after the loop has replaced them.
    const Case cases[] = {
        { "visible and enabled", [] { }, 1 },
        { "hidden", [this] { button->setHidden(true); }, 0 },
        { "in a hidden superview",
          [this] {
              // Adding the button to the holder moves it out of the content view. The button
              // itself is not hidden here; its superview is.
              auto holder = View::create({ 10, 10, 200, 100 });
              window->contentView()->addSubview(holder);
              holder->addSubview(button);
              holder->setHidden(true);
          },
          0 },
        { "disabled", [this] { button->setEnabled(false); }, 0 },
        { "covered by a sibling", [this] { window->contentView()->addSubview(View::create({ 0, 0, 200, 100 })); }, 0 },
    };
    for (const auto& c : cases) {
        // Each arrangement changes the views for good, so every case begins with a fresh window.
        showWindowWithButton();
        c.arrange();
        clickView(button);
        EXPECT_EQ(actions, c.expected) << c.what;
        // Closed so that it does not stay on screen behind the window of the next case.
        window->close();
    }
}

TEST_F(UITestTest, ClickViewGoesToTheViewOnTopAtTheCentre)
{
    // The button spans 20 to 100 across and 20 to 52 up, so its centre is (60, 36), inside the
    // cover's 55 to 65 by 30 to 40.
    auto cover = ClickCountingView::create({ 55, 30, 10, 10 }); // over the button's centre only
    window->contentView()->addSubview(cover);
    clickView(button);
    EXPECT_EQ(cover->mouseDowns, 1);
    EXPECT_EQ(actions, 0);

    // The cover now spans 20 to 30 both ways. It still overlaps the button but no longer its
    // centre.
    cover->setFrameOrigin({ 20, 20 }); // over a corner: the centre is the button's again
    clickView(button);
    EXPECT_EQ(actions, 1);
}

TEST_F(UITestTest, ClickViewOnAWindowInTheBackgroundOnlyBringsItForward)
{
    // The new window becomes the key window, which puts the fixture's window in the background.
    auto front = makeWindow({ 500, 500, 100, 100 });
    front->makeKeyAndOrderFront();
    clickView(button);
    EXPECT_EQ(actions, 0);
    EXPECT_TRUE(window->isKeyWindow());

    // The window is key by now, so the same click reaches the button.
    clickView(button);
    EXPECT_EQ(actions, 1);
}

TEST_F(UITestTest, ClickViewClicksTheVisiblePartOfAScrolledView)
{
    auto scroll = ScrollView::create({ 150, 20, 100, 100 });
    // The document is 1000 high and the scroll view shows 100 of it. Its full centre, at 500, is
    // out of sight, so the click has to aim at the visible part.
    auto document = ClickCountingView::create({ 0, 0, 100, 1000 });
    scroll->setDocumentView(document);
    window->contentView()->addSubview(scroll);
    clickView(document);
    EXPECT_EQ(document->mouseDowns, 1);
}

TEST_F(UITestTest, ClickViewOnAViewInNoWindowFailsTheTest)
{
    // One view that was never added to a window, and one null reference; both must be reported in
    // the same way.
    for (const ViewRef& view : { View::create({ 0, 0, 10, 10 }), ViewRef() }) {
        ::testing::TestPartResultArray failures;
        {
            ::testing::ScopedFakeTestPartResultReporter intercept(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            // The reporter lives for this block only, so the expected failure lands in the array
            // instead of failing this test, and the checks below report normally again.
            clickView(view);
        }
        ASSERT_EQ(failures.size(), 1);
        EXPECT_TRUE(failures.GetTestPartResult(0).nonfatally_failed());
        EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("the view is in no window"), std::string::npos);
    }
}

TEST_F(UITestTest, FindViewMatchesClassIdentifierAndTitleInTreeOrder)
{
    auto box = Box::create({ 0, 100, 200, 80 });
    box->setTitle("Audio");
    box->setIdentifier("audio");
    window->contentView()->addSubview(box);
    auto hiddenOK = Button::buttonWithTitle("OK");
    hiddenOK->setIdentifier("ok");
    hiddenOK->setHidden(true);
    box->addSubview(hiddenOK);
    // In tree order the content view holds the fixture's "Join" button, then the box with the
    // hidden button in it, then this second "Join".
    auto secondJoin = Button::buttonWithTitle("Join");
    window->contentView()->addSubview(secondJoin);

    EXPECT_EQ(findView(window, "audio"), box);
    EXPECT_EQ(findView(window, ViewMatch::titled("Audio")), box) << "a box's title";
    EXPECT_EQ(findView<Button>(window, ViewMatch::titled("Join")), button) << "the first in tree order";
    EXPECT_EQ(findView<Button>(window, "ok"), hiddenOK) << "a hidden view is found";
    EXPECT_EQ(findView<Box>(window), box);
    // With both an identifier and a title given, the view has to match both; "ok" with the title
    // "Join" below finds nothing.
    EXPECT_EQ(findView<Button>(window, ViewMatch { "ok", "OK" }), hiddenOK);
    // Without a class or a match the first view visited is the content view itself.
    EXPECT_EQ(findView(window), window->contentView());

    EXPECT_EQ(findView<Box>(window, "ok"), nullptr) << "the identifier on a view of another class";
    EXPECT_EQ(findView<Button>(window, ViewMatch { "ok", "Join" }), nullptr);
    EXPECT_EQ(findView(window, "nowhere"), nullptr);
    // A null window gives null instead of failing the test.
    EXPECT_EQ(findView(nullptr, "ok"), nullptr);
}

} // namespace
} // namespace ui::test
