/*
 * Checks that view and window controllers load lazily and take their place in the responder chain.
 * Asking for view() or window() starts the loading, and two recording subclasses write the hooks
 * they receive into a log owned by the test. Comparing the whole log checks both which hooks ran
 * and in what order. For events, the tests look at the last entry to see whether a click or key
 * travelled up to the controller.
 */
#include <string>
#include <vector>

#include "ui/View.h"
#include "ui/ViewController.h"
#include "ui/Window.h"
#include "ui/WindowController.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

using Names = std::vector<std::string>;

class RecordingViewController : public ViewController {
public:
    static std::shared_ptr<RecordingViewController> create(Names* log)
    {
        auto vc = std::shared_ptr<RecordingViewController>(new RecordingViewController());
        // Set only after construction, so a hook run from the constructor would meet a null log.
        // The log is not owned; the tests declare it before the controller so that it is destroyed
        // later.
        vc->m_log = log;
        return vc;
    }
    void loadView() override
    {
        m_log->push_back("loadView");
        // The override doesn't call the base, so it has to supply the view itself.
        setView(View::create(Rect(0, 0, 100, 80)));
    }
    void viewDidLoad() override { m_log->push_back("viewDidLoad"); }
    void mouseDown(const Event&) override { m_log->push_back("controller mouseDown"); }

private:
    Names* m_log { nullptr };
};

class RecordingWindowController : public WindowController {
public:
    static std::shared_ptr<RecordingWindowController> create(Names* log)
    {
        auto wc = std::shared_ptr<RecordingWindowController>(new RecordingWindowController());
        wc->m_log = log;
        return wc;
    }
    void windowWillLoad() override { m_log->push_back("windowWillLoad"); }
    void loadWindow() override
    {
        m_log->push_back("loadWindow");
        setWindow(Window::create(Rect(0, 0, 200, 100), WindowStyle::Titled));
    }
    void windowDidLoad() override
    {
        m_log->push_back("windowDidLoad");
        // A second load would add its names to the log again and break the exact comparison in
        // WindowLoadsOnFirstUseInOrder.
        window(); // asking again while loading does not load twice
    }
    void keyDown(const Event& e) override { m_log->push_back("controller keyDown " + e.characters()); }

private:
    Names* m_log { nullptr };
};

class ControllerTest : public test::UITest { };

TEST_F(ControllerTest, ViewIsLoadedOnFirstUseThenViewDidLoad)
{
    Names log;
    auto vc = RecordingViewController::create(&log);
    EXPECT_FALSE(vc->isViewLoaded());
    EXPECT_TRUE(log.empty());
    auto view = vc->view();
    // The second request must return the same view, and the log below must still hold one load.
    EXPECT_EQ(vc->view(), view);
    EXPECT_EQ(log, (Names { "loadView", "viewDidLoad" }));
    EXPECT_EQ(view->frame(), Rect(0, 0, 100, 80));
}

TEST_F(ControllerTest, ViewControllerFollowsItsViewInTheResponderChain)
{
    Names log;
    auto window = makeWindow(Rect(0, 0, 300, 200));
    auto vc = RecordingViewController::create(&log);
    window->contentView()->addSubview(vc->view());
    window->makeKeyAndOrderFront();
    // The controller sits between its view and the superview: view, controller, content view.
    EXPECT_EQ(vc->view()->nextResponder(), vc);
    EXPECT_EQ(vc->nextResponder(), window->contentView());
    // The plain view doesn't handle the click, so it passes along the chain to the controller.
    clickView(vc->view());
    EXPECT_EQ(log.back(), "controller mouseDown");
}

TEST_F(ControllerTest, ContentViewControllerGivesTheWindowItsView)
{
    auto window = makeWindow(Rect(0, 0, 300, 200));
    auto vc = ViewController::create();
    window->setContentViewController(vc);
    EXPECT_EQ(window->contentView(), vc->view());
    // The view takes the window's 300 by 200 content size.
    EXPECT_EQ(vc->view()->frame(), Rect(0, 0, 300, 200));
    EXPECT_EQ(vc->view()->window(), window);
    EXPECT_EQ(vc->nextResponder(), window);
}

TEST_F(ControllerTest, WindowLoadsOnFirstUseInOrder)
{
    Names log;
    auto wc = RecordingWindowController::create(&log);
    EXPECT_FALSE(wc->isWindowLoaded());
    auto window = wc->window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(wc->window(), window);
    EXPECT_EQ(log, (Names { "windowWillLoad", "loadWindow", "windowDidLoad" }));
    // The link runs both ways: the controller holds the window and the window knows its
    // controller.
    EXPECT_EQ(window->windowController(), wc);

    wc->showWindow();
    EXPECT_TRUE(window->isKeyWindow());
    // Keys nobody in the window takes reach the controller.
    sendKey(window, KeyCode::A, "z");
    EXPECT_EQ(log.back(), "controller keyDown z");
    wc->close();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ControllerTest, ControllerOfAnExistingWindowDoesNotLoad)
{
    auto window = makeWindow();
    auto wc = WindowController::create(window);
    // A window handed in at creation is used as it is, with no loading step.
    EXPECT_EQ(wc->window(), window);
    EXPECT_EQ(window->windowController(), wc);
    auto empty = WindowController::create();
    // With neither a window nor a loadWindow override, window() stays null, and showWindow must
    // cope with that.
    EXPECT_EQ(empty->window(), nullptr);
    empty->showWindow(); // nothing to show
}

} // namespace
} // namespace ui
