/*
 * Checks that a control, a menu item or a table's double click can be bound to a member function
 * of a shared owner, so that one firing runs the member once and an owner that is gone silences
 * the binding. The actions of Owner write lines to a Log held by the fixture, and the tests
 * compare that log after firing. SetUp makes the window first, because placed() puts views into it
 * and click() sends mouse events to it. Views go to the lower left corner, so a click at (10, 10)
 * lands on the view placed last.
 */
#include "ui/BindAction.h"

#include <gtest/gtest.h>

#include "ui/Button.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "ui/Slider.h"
#include "ui/TableView.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

using Log = std::vector<std::string>;

// A controller with actions of every shape, writing what ran to a log that
// outlives it.
class Owner : public base::Object {
public:
    // The constructor is private, which rules out std::make_shared and leaves this as the way for
    // tests to get an Owner. It is therefore held by a shared_ptr from the start, as bindAction
    // needs.
    static std::shared_ptr<Owner> create(std::string name, Log& log)
    {
        return std::shared_ptr<Owner>(new Owner(std::move(name), log));
    }
    void onButton(Button& sender) { note("onButton " + sender.title()); }
    void onControl(Control& sender) { note("onControl " + std::to_string(sender.tag())); }
    void onPlain() { note("onPlain"); }
    void onConst() const { note("onConst"); }
    void onItem(MenuItem& sender) { note("onItem " + sender.title()); }

private:
    Owner(std::string name, Log& log) : m_name(std::move(name)), m_log(log) { }
    // Const so that onConst can call it. The push still compiles because m_log is a reference, and
    // a const Owner does not make the Log it refers to const.
    void note(const std::string& what) const { m_log.push_back(m_name + " " + what); }

    std::string m_name;
    Log& m_log;
};
using OwnerRef = std::shared_ptr<Owner>;

struct ThreeRows : TableViewDataSource {
    long numberOfRowsInTableView(TableView&) override { return 3; }
};

class BindActionTest : public test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        window = makeWindow(Rect(100, 100, 300, 200));
        window->makeKeyAndOrderFront();
    }
    // A view at the window's lower left corner, 100 by 40.
    template <class V>
    std::shared_ptr<V> placed(std::shared_ptr<V> view)
    {
        // Starts at the content view's origin, so the point (10, 10) that the tests click falls
        // inside.
        view->setFrame(Rect(0, 0, 100, 40));
        window->contentView()->addSubview(view);
        return view;
    }
    // A menu of one item, bound by `bind`; firing chooses the item.
    std::function<void()> menuItem(const std::function<void(const MenuItemRef&)>& bind)
    {
        auto menu = Menu::create("File");
        auto item = MenuItem::create("Open");
        menu->addItem(item);
        bind(item);
        // The closure holds the menu, which would otherwise go when this function returns. Index 0
        // is the item added above.
        return [menu] { menu->performActionForItemAtIndex(0); };
    }

    WindowRef window;
    Log log;
};

// Each kind of sender, bound to each shape of action: one firing runs the
// action once; once the owner is gone, firing runs nothing.
TEST_F(BindActionTest, AnActionRunsOncePerFiringAndNeverAfterItsOwnerIsGone)
{
    using Wire = std::function<std::function<void()>(const OwnerRef&)>;
    struct Case {
        const char* sender;
        // The owner's name, a space and what the action noted: owner "a" running onButton for a
        // button titled "OK" gives "a onButton OK".
        std::string expected;
        Wire wire; // binds a fresh sender to the owner; returns what the user does
    };
    const Case cases[] = {
        { "button clicked in a window", "a onButton OK",
          [&](const OwnerRef& owner) {
              bindAction(placed(Button::buttonWithTitle("OK")), owner, &Owner::onButton, "onButton:");
              // This closure uses only `this`, so it keeps no reference to the owner parameter.
              // The window is read at firing time, when it is still the one made for this case.
              return [&] { click(window, { 10, 10 }); };
          } },
        { "checkbox, action taking a base of the sender", "a onControl 7",
          [&](const OwnerRef& owner) {
              auto box = placed(Button::checkboxWithTitle("Remember"));
              // onControl writes the sender's tag, so 7 shows that the checkbox itself arrived as
              // the Control.
              box->setTag(7);
              bindAction(box, owner, &Owner::onControl, "onControl:");
              return [box] { box->performClick(); };
          } },
        { "slider, action taking nothing", "a onPlain",
          [&](const OwnerRef& owner) {
              auto slider = placed(Slider::create());
              bindAction(slider, owner, &Owner::onPlain, "onPlain:");
              return [slider] { slider->performClick(); };
          } },
        { "button, const action", "a onConst",
          [&](const OwnerRef& owner) {
              auto button = placed(Button::buttonWithTitle("Go"));
              bindAction(button, owner, &Owner::onConst, "onConst:");
              return [button] { button->performClick(); };
          } },
        { "menu item", "a onItem Open",
          [&](const OwnerRef& owner) {
              return menuItem([&](const MenuItemRef& item) { bindAction(item, owner, &Owner::onItem, "onItem:"); });
          } },
        { "menu item, action taking nothing", "a onPlain",
          [&](const OwnerRef& owner) {
              return menuItem([&](const MenuItemRef& item) { bindAction(item, owner, &Owner::onPlain, "onPlain:"); });
          } },
        { "table double-clicked", "a onControl 3",
          [&](const OwnerRef& owner) {
              auto table = placed(TableView::create());
              auto rows = std::make_shared<ThreeRows>(); // a table is as high as its rows
              table->setDataSource(rows);
              table->setTag(3);
              bindDoubleAction(table, owner, &Owner::onControl, "onControl:");
              // Holding rows keeps the data source alive for as long as the firing function
              // exists. The last argument makes this a double click.
              return [this, rows] { click(window, { 10, 10 }, 2); };
          } },
    };
    for (const auto& c : cases) {
        log.clear();
        // Each case gets its own window because the views share one corner: a view left from an
        // earlier case could take the click meant for the next one.
        window = makeWindow(Rect(100, 100, 300, 200));
        window->makeKeyAndOrderFront();
        auto owner = Owner::create("a", log);
        auto fire = c.wire(owner);
        fire();
        EXPECT_EQ(log, Log { c.expected }) << c.sender;
        // This is the only strong reference if the binding holds none, so the owner ends here. The
        // second firing must then leave the log with its single line.
        owner.reset();
        fire();
        EXPECT_EQ(log, Log { c.expected }) << c.sender << ": nothing runs once the owner is gone";
    }
}

TEST_F(BindActionTest, BindingNamesTheActionAndMakesTheOwnerAWeakTarget)
{
    auto owner = Owner::create("a", log);
    auto button = Button::buttonWithTitle("OK");
    auto item = MenuItem::create("Open");
    bindAction(button, owner, &Owner::onButton, "onButton:");
    bindAction(item, owner, &Owner::onItem, "onItem:");
    EXPECT_EQ(button->action(), "onButton:");
    EXPECT_EQ(item->action(), "onItem:");
    EXPECT_EQ(button->target(), owner);
    EXPECT_EQ(item->target(), owner);
    // The 1 is the local variable. Two controls that retained their target would make it 3.
    EXPECT_EQ(owner.use_count(), 1) << "neither control retains its target";
    owner.reset();
    EXPECT_EQ(button->target(), nullptr);
    // With the target gone, sendAction answers false to say that nothing was sent.
    EXPECT_FALSE(button->sendAction());
    EXPECT_FALSE(item->sendAction());
}

TEST_F(BindActionTest, AControlBoundTwiceKeepsTheLastBinding)
{
    auto first = Owner::create("first", log);
    auto second = Owner::create("second", log);
    auto button = placed(Button::buttonWithTitle("OK"));
    bindAction(button, first, &Owner::onButton, "onButton:");
    // Replaces the function, the name and the target together. The shapes may differ: the first
    // action takes the sender, this one takes nothing.
    bindAction(button, second, &Owner::onPlain, "onPlain:");
    click(window, { 10, 10 });
    EXPECT_EQ(log, Log { "second onPlain" });
    EXPECT_EQ(button->action(), "onPlain:");
    first.reset(); // the first owner going changes nothing
    click(window, { 10, 10 });
    // The outer parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(log, (Log { "second onPlain", "second onPlain" }));
}

TEST_F(BindActionTest, AnOwnerReleasedByItsOwnActionLivesUntilTheActionReturns)
{
    // A controller whose action lets the last reference to it go (as closing
    // a window controller does), then goes on using its members.
    struct Closing : base::Object {
        // Points at the test's own shared_ptr, so that the action can drop the last reference held
        // outside the call.
        std::shared_ptr<Closing>* holder { nullptr };
        Log* log { nullptr };
        std::string name { "closing" };
        void onClose()
        {
            holder->reset();
            // Reading name and log here is valid only if the binding holds a strong reference to
            // the owner while the action runs.
            log->push_back(name + " closed");
        }
    };
    auto closing = std::make_shared<Closing>();
    closing->holder = &closing;
    closing->log = &log;
    bindAction(placed(Button::buttonWithTitle("Close")), closing, &Closing::onClose, "onClose:");
    click(window, { 10, 10 });
    // The action has emptied the test's pointer, so the next click finds no owner and adds no
    // line.
    EXPECT_EQ(closing, nullptr);
    click(window, { 10, 10 });
    EXPECT_EQ(log, Log { "closing closed" });
}

TEST_F(BindActionTest, BindingANullSenderDoesNothing)
{
    auto owner = Owner::create("a", log);
    bindAction(ButtonRef(), owner, &Owner::onButton, "onButton:");
    bindDoubleAction(TableViewRef(), owner, &Owner::onPlain, "onPlain:");
    // The count stays at the local variable's 1: a binding without a sender must not leave a
    // reference to the owner behind.
    EXPECT_EQ(owner.use_count(), 1);
}

} // namespace
} // namespace ui
