// Objects that a view calls back without retaining them (delegates, data
// sources, tracking-area owners) may go while the view lives on: from then on
// the view calls nothing of theirs. Run under AddressSanitizer, a call to one
// that has gone would be a use after free.
#include <gtest/gtest.h>

#include "ui/OutlineView.h"
#include "ui/TableView.h"
#include "ui/TextView.h"
#include "ui/TrackingArea.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

using Log = std::vector<std::string>;

// Each question or report counts into `asked`, which outlives the object.
struct CountingTable : TableViewDataSource, TableViewDelegate {
    // The count is held by reference, so the number is still there to read once the table has let
    // this object go. The comma in each answer adds the count first and then yields the value
    // after it.
    explicit CountingTable(int& asked) : asked(asked) { }
    // Three rows while the object lives give the click in useList something to land on.
    long numberOfRowsInTableView(TableView&) override { return ++asked, 3; }
    ViewRef viewForTableColumn(TableView&, TableColumn*, long) override { return ++asked, View::create(); }
    double heightOfRow(TableView&, long) override { return ++asked, -1; }
    bool shouldSelectRow(TableView&, long) override { return ++asked, true; }
    void selectionDidChange(TableView&) override { ++asked; }
    int& asked;
};

// Carries no data: two items differ by their address alone, which is enough for an outline to tell
// its rows apart.
struct Item : base::Object { };

struct CountingOutline : OutlineViewDataSource, OutlineViewDelegate {
    explicit CountingOutline(int& asked) : asked(asked) { }
    // The null item is the root and has two children; a real item has none. The outline is
    // therefore two leaves under the root, and asking for children ends after one level.
    long numberOfChildrenOfItem(OutlineView&, const OutlineItem& item) override { return ++asked, item ? 0 : 2; }
    // at() throws for an index outside 0..1, so a wrong index fails the test loudly instead of
    // reading past the end.
    OutlineItem child(OutlineView&, long index, const OutlineItem&) override { return ++asked, items.at(static_cast<size_t>(index)); }
    ViewRef viewForTableColumn(OutlineView&, TableColumn*, const OutlineItem&) override { return ++asked, View::create(); }
    bool shouldSelectItem(OutlineView&, const OutlineItem&) override { return ++asked, true; }
    void selectionDidChange(OutlineView&) override { ++asked; }
    int& asked;
    // Made once and kept here, so that repeated questions for the same index hand out the same
    // object. They go together with the data source.
    std::vector<OutlineItem> items { std::make_shared<Item>(), std::make_shared<Item>() };
};

struct CountingText : TextViewDelegate {
    explicit CountingText(int& asked) : asked(asked) { }
    // Agrees to every edit, and willChangeSelection hands back what was proposed. What the text
    // becomes is thus the view's own doing, and the same steps give the same edits with or without
    // this delegate.
    bool shouldChangeTextInRange(TextView&, base::Range, const std::optional<std::string>&) override { return ++asked, true; }
    void textDidChange(TextView&) override { ++asked; }
    base::Range willChangeSelection(TextView&, base::Range, base::Range proposed) override { return ++asked, proposed; }
    void textViewDidChangeSelection(TextView&, base::Range) override { ++asked; }
    bool doCommandBySelector(TextView&, std::string_view) override { return ++asked, false; }
    int& asked;
};

// Told of the mouse over a tracking area it owns.
class Watcher : public Responder {
public:
    // The constructor is private, which std::make_shared could not reach, so the object is made
    // with new and wrapped here at once.
    static std::shared_ptr<Watcher> create(Log& log) { return std::shared_ptr<Watcher>(new Watcher(log)); }
    void mouseEntered(const Event&) override { m_log.push_back("entered"); }
    void mouseExited(const Event&) override { m_log.push_back("exited"); }
    void mouseMoved(const Event&) override { m_log.push_back("moved"); }

private:
    explicit Watcher(Log& log) : m_log(log) { }
    // Belongs to the test and must outlive the watcher: the test reads it after the watcher has
    // been destroyed.
    Log& m_log;
};

class WeakOwnerTest : public test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        window = makeWindow(Rect(100, 100, 200, 100));
        window->makeKeyAndOrderFront();
    }
    template <class V>
    std::shared_ptr<V> filling(std::shared_ptr<V> view)
    {
        // The view covers the whole 200x100 window, so points given in the window hit it. The
        // typed reference is returned so that making and adding a view fit in one expression.
        view->setFrame(Rect(0, 0, 200, 100));
        window->contentView()->addSubview(view);
        return view;
    }
    // Reloads, draws and clicks a row (a list is as high as its rows, from the window's bottom).
    void useList(TableView& list)
    {
        // Reloading comes first so that drawing and clicking work on the current rows. With the
        // data source gone the reload finds none, and the click falls on an empty list.
        list.reloadData();
        window->display();
        click(window, { 10, 30 });
    }

    WindowRef window;
};

TEST_F(WeakOwnerTest, AListOrTextViewWhoseDelegateIsGoneWorksOnWithoutCallingIt)
{
    // Makes the view with a counting delegate (and data source); returns
    // their one owning reference and what the user does with the view.
    using Made = std::pair<std::shared_ptr<void>, std::function<void()>>;
    struct Case {
        const char* view;
        std::function<Made(int& asked)> make;
        std::function<void()> checkWithoutDelegate;
    };
    // Declared outside the cases because `make` fills them and both `use` and
    // `checkWithoutDelegate` reach them by reference later. They hold the views alive after the
    // delegates have gone.
    TableViewRef table;
    OutlineViewRef outline;
    TextViewRef text;
    const Case cases[] = {
        { "table",
          [&](int& asked) {
              table = filling(TableView::create());
              table->addTableColumn(TableColumn::create("name"));
              // One object plays both parts, so dropping a single reference ends the data source
              // and the delegate together.
              auto answers = std::make_shared<CountingTable>(asked);
              table->setDataSource(answers);
              table->setDelegate(answers);
              // The closure must reach the view alone. If it also held `answers`, resetting the
              // returned reference would not destroy the object and the second half of the test
              // would prove nothing.
              return Made { answers, [&] { useList(*table); } };
          },
          [&] {
              EXPECT_EQ(table->numberOfRows(), 0);
              EXPECT_EQ(table->dataSource(), nullptr);
          } },
        { "outline",
          [&](int& asked) {
              outline = filling(OutlineView::create());
              outline->addTableColumn(TableColumn::create("name"));
              auto answers = std::make_shared<CountingOutline>(asked);
              outline->setDataSource(answers);
              outline->setDelegate(answers);
              return Made { answers, [&] {
                               outline->expandItem(nullptr, true);
                               useList(*outline);
                           } };
          },
          [&] {
              EXPECT_EQ(outline->numberOfRows(), 0);
              EXPECT_EQ(outline->delegate(), nullptr);
          } },
        { "text view",
          [&](int& asked) {
              text = filling(TextView::create());
              auto answers = std::make_shared<CountingText>(asked);
              text->setDelegate(answers);
              return Made { answers, [&] {
                               text->insertText("ab");
                               text->setSelectedRange({ 0, 1 });
                               text->doCommandBySelector("moveRight:");
                               // Drawing comes last, after the edit, the selection and the
                               // command, so that it shows the text they have left behind.
                               window->display();
                           } };
          },
          [&] { EXPECT_EQ(text->string(), "aabb") << "edits go on without the delegate's say"; } },
    };
    // Views from earlier cases stay in the window, so a later display also passes over views whose
    // delegates have already gone.
    for (const auto& c : cases) {
        int asked = 0;
        auto [delegate, use] = c.make(asked);
        use();
        // Without this the zero expected below could come from a view that never calls its
        // delegate at all.
        EXPECT_GT(asked, 0) << c.view << ": the delegate is asked while it lives";
        // This is the last owning reference unless the view retains the object. A shared_ptr<void>
        // made from a typed one keeps the right deleter, so the real destructor runs.
        delegate.reset();
        // Cleared so that the calls from the first round do not count against the second.
        asked = 0;
        use();
        EXPECT_EQ(asked, 0) << c.view;
        c.checkWithoutDelegate();
    }
}

TEST_F(WeakOwnerTest, ATrackingAreaWhoseOwnerIsGoneDeliversNothingAndLeavesItsView)
{
    struct Case {
        const char* name;
        std::vector<Point> whileOwned; // mouse moves while the owner lives
        Log expected;                  // what the owner was told then
        // After the owner has gone: what happens, given the area.
        std::function<void(const TrackingAreaRef&)> afterwards;
    };
    const Case cases[] = {
        { "the mouse moves into the area", {}, {},
          [&](const TrackingAreaRef&) { sendMouse(window, EventType::MouseMoved, { 10, 10 }); } },
        { "the mouse moves on inside and leaves", { { 10, 10 } }, { "entered", "moved" },
          [&](const TrackingAreaRef&) {
              sendMouse(window, EventType::MouseMoved, { 20, 20 });
              sendMouse(window, EventType::MouseMoved, { 150, 80 });
          } },
        { "an entered event made while the owner lived", {}, {},
          [&](const TrackingAreaRef& area) {
              // The event names the area itself and goes straight to the application, so delivery
              // is tried without any mouse move leading to it.
              app().sendEvent(Event::enterExitEvent(EventType::MouseEntered, { 10, 10 }, window->windowNumber(), area));
          } },
    };
    for (const auto& c : cases) {
        // Declared before the owner, which keeps a reference to it, and new for each case so that
        // the expected entries start from nothing.
        Log log;
        auto view = filling(View::create());
        auto owner = Watcher::create(log);
        auto area = TrackingArea::create(Rect(0, 0, 100, 100),
                                         TrackingOption::MouseEnteredAndExited | TrackingOption::MouseMoved
                                             | TrackingOption::ActiveAlways,
                                         owner);
        view->addTrackingArea(area);
        for (Point point : c.whileOwned)
            sendMouse(window, EventType::MouseMoved, point);
        EXPECT_EQ(log, c.expected) << c.name;
        // The area is still held by `area` and by the view; what ends here is the owner alone.
        owner.reset();
        c.afterwards(area);
        EXPECT_EQ(log, c.expected) << c.name << ": nothing after the owner has gone";
        // One more move over the area gives the view an occasion to drop it, also in the case that
        // sent no mouse move before.
        sendMouse(window, EventType::MouseMoved, { 30, 30 });
        EXPECT_TRUE(view->trackingAreas().empty()) << c.name;
        // Takes the view out so that the next case's view, which has the same frame, is the one
        // under the mouse.
        view->removeFromSuperview();
    }
}

} // namespace
} // namespace ui
