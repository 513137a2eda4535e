// The frame pieces of the Q&A window: the tab strip's layout, selection and
// arrow keys, the window's close request through its widgets, and the path
// conversion behind the shadowed input box.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "VCommonUI/VMWindowWidges.h"
#include "qa_polls/VMQAWindowController.h"
#include "qa_polls/qa/BezierPathQuartzUtilities.h"
#include "qa_polls/qa/VMQAInputTextView.h"
#include "qa_polls/qa/VMQATabView.h"
#include "qa_polls/qa/VMQAWindow.h"
#include "ui/Event.h"
#include "ui/WindowConstants.h"

namespace {

// Takes the keys the tab strip hands on to the base class.
class KeyCatcher final : public ui::View {
public:
    explicit KeyCatcher(const ui::Rect& frame) : ui::View(frame) { }
    void keyDown(const ui::Event& event) override { keys.push_back(event.keyCode()); }
    std::vector<uint16_t> keys;
};

class TabController final : public VMQAWindowController {
public:
    void tabItemSelectedWithTag(int64_t tag) override { chosen.push_back(tag); }
    std::vector<int64_t> chosen;
};

struct Strip {
    Strip()
    {
        window = VMQAWindow::create(ui::Rect(0, 0, 332, 200), ui::WindowStyle::Titled);
        holder = std::make_shared<KeyCatcher>(ui::Rect(0, 0, 332, 200));
        window->setContentView(holder);
        strip = VMQATabView::create(ui::Rect(0, 0, 332, 54));
        holder->addSubview(strip);
        strip->setWindowController(controller);
    }
    void press(uint16_t key) { strip->keyDown(*ui::Event::keyEvent(ui::EventType::KeyDown, key, "")); }
    std::vector<double> tabXs() const
    {
        std::vector<double> xs;
        for (const auto& view : strip->subviews()) {
            EXPECT_DOUBLE_EQ(view->frame().size.width, 100);
            xs.push_back(view->frame().origin.x);
        }
        return xs;
    }

    std::shared_ptr<VMQAWindow> window;
    std::shared_ptr<KeyCatcher> holder;
    std::shared_ptr<VMQATabView> strip;
    std::shared_ptr<TabController> controller { std::make_shared<TabController>() };
};

TEST(VMQATabViewTest, TabsShareTheStripCentredAndATagIsAddedOnce)
{
    Strip s;
    s.strip->addTabItemWithTag("Open", 233);
    s.strip->addTabItemWithTag("Answered", 234);
    EXPECT_EQ(s.tabXs(), (std::vector<double> { 66, 166 }));
    s.strip->addTabItemWithTag("Dismissed", 235);
    s.strip->addTabItemWithTag("Again", 235);
    EXPECT_EQ(s.tabXs(), (std::vector<double> { 16, 116, 216 }));
    s.strip->removeTabItemWithTag(233);
    EXPECT_EQ(s.tabXs(), (std::vector<double> { 66, 166 }));
}

TEST(VMQATabViewTest, SelectionAnswersTheTagAndNoSelectionAnswersOpen)
{
    Strip s;
    EXPECT_EQ(s.strip->getSelectedTabItemTag(), 233);
    s.strip->addTabItemWithTag("All questions", 231);
    s.strip->addTabItemWithTag("My questions", 232);
    EXPECT_EQ(s.strip->getSelectedTabItemTag(), 233);
    s.strip->selectTabItemWithTag(232);
    EXPECT_EQ(s.strip->getSelectedTabItemTag(), 232);
    s.strip->selectTabItemWithTag(999);
    EXPECT_EQ(s.strip->getSelectedTabItemTag(), 233);
}

TEST(VMQATabViewTest, ArrowsWrapRoundAndOtherKeysReachTheBase)
{
    Strip s;
    for (long tag : { 233, 234, 235 })
        s.strip->addTabItemWithTag("tab", tag);
    s.press(124);
    EXPECT_EQ(s.holder->keys, (std::vector<uint16_t> { 124 })) << "no focused tab: the base gets the arrow";
    s.strip->selectTabItemWithTag(235);
    s.press(124);
    EXPECT_EQ(s.strip->getSelectedTabItemTag(), 233);
    s.press(123);
    EXPECT_EQ(s.strip->getSelectedTabItemTag(), 235);
    s.press(125);
    s.press(126);
    EXPECT_EQ(s.strip->getSelectedTabItemTag(), 235);
    EXPECT_EQ(s.controller->chosen, (std::vector<int64_t> { 233, 235 }));
    EXPECT_EQ(s.holder->keys, (std::vector<uint16_t> { 124, 125, 126 }));
}

TEST(VMQATabViewTest, EmptyTitlesAreIgnored)
{
    Strip s;
    s.strip->addTabItemWithTag("Open (1)", 233);
    auto item = std::dynamic_pointer_cast<VMQATabItem>(s.strip->subviews().front());
    s.strip->setTitleForItem("", 233);
    EXPECT_EQ(item->title(), "Open (1)");
    s.strip->setTitleForItem("Open (2)", 233);
    EXPECT_EQ(item->title(), "Open (2)");
}

TEST(VMQAWindowTest, EscapeActsAsTheWidgetsCloseButton)
{
    auto window = VMQAWindow::create(ui::Rect(0, 0, 300, 400), ui::WindowStyle::Borderless);
    auto widges = VMWindowWidges::create(ui::Point(8, 8));
    window->contentView()->addSubview(widges);
    window->setWidges(widges);
    EXPECT_TRUE(window->canBecomeKeyWindow());
    EXPECT_EQ(window->standardWindowButton(ui::WindowButton::Close), widges->closeButton());
    EXPECT_EQ(window->standardWindowButton(ui::WindowButton::Zoom), widges->zoomButton());
    window->orderFront();
    ASSERT_TRUE(window->isVisible());
    window->cancelOperation();
    EXPECT_FALSE(window->isVisible());
}

TEST(QuartzPathTest, ClosesAnOpenLastSubpathAndGivesNullForAnEmptyPath)
{
    EXPECT_EQ(quartzPath(*ui::BezierPath::bezierPath()), nullptr);

    auto open = ui::BezierPath::bezierPath();
    open->moveToPoint(ui::Point(0, 0));
    open->lineToPoint(ui::Point(10, 0));
    open->curveToPoint(ui::Point(10, 10), ui::Point(12, 2), ui::Point(12, 8));
    auto converted = quartzPath(*open);
    ASSERT_NE(converted, nullptr);
    ASSERT_EQ(converted->elements().size(), 4u);
    const auto& curve = converted->elements()[2];
    EXPECT_EQ(curve.type, ui::BezierPath::ElementType::CurveTo);
    EXPECT_DOUBLE_EQ(curve.points[0].x, 12);
    EXPECT_DOUBLE_EQ(curve.points[0].y, 2);
    EXPECT_DOUBLE_EQ(curve.points[2].y, 10);
    EXPECT_EQ(converted->elements().back().type, ui::BezierPath::ElementType::ClosePath);

    auto closed = ui::BezierPath::bezierPath();
    closed->moveToPoint(ui::Point(0, 0));
    closed->lineToPoint(ui::Point(5, 5));
    closed->closePath();
    closed->moveToPoint(ui::Point(9, 9));
    EXPECT_EQ(quartzPath(*closed)->elements().size(), 4u) << "a trailing move leaves a closed path closed";
}

} // namespace

namespace {

TEST(VMQAInputTextViewTest, AnEmptyFieldShowsThePlaceholderAndOneCharacterHidesIt)
{
    auto field = VMQAInputTextView::create(ui::Rect(0, 0, 200, 40));
    EXPECT_FALSE(field->showsPlaceHolder()) << "no placeholder set yet";
    field->resetplaceHolderString("LN_Meeting_QA_Type_Question_40651");
    EXPECT_TRUE(field->showsPlaceHolder());
    field->setString("a");
    EXPECT_FALSE(field->showsPlaceHolder());
    field->setString("");
    EXPECT_TRUE(field->showsPlaceHolder());
}

} // namespace
