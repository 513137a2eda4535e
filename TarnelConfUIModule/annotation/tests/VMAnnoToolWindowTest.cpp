// The annotation tool window of the module's own annotation managers: which
// buttons each user gets and where, the Clear choices, dragging against
// clicking, the panels under their buttons and the marked tool.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "AnnotationMeeting.h"
#include "base/NotificationCenter.h"
#include "annotation/panels/VMAnnoShapePanel.h"
#include "business/IQorAnnotationAPI.h"
#include "meetingwindow/VMMenuItem.h"
#include "sim/SimUser.h"
#include "ui/Application.h"
#include "ui/Event.h"
#include "ui/SyntheticEvents.h"

namespace confui::test {
namespace {

using AnnoTW = VMAnnoToolWindow;

// Drives the annotation tool window with clicks and mouse events and reads the result from button
// frames, images and the calls recorded on the simulated interface. paletteFor puts the user into
// a role, sets the drawing component's version and the whiteboard answer, then has the matching
// manager show its window: the own-share manager for the presenter, the main window's for the two
// viewer roles. The fixture remembers that manager, so paletteFor has to run before manager() is
// used. Tests that go through several roles hide the window after each, so that the next starts
// from a fresh showing.
enum class PaletteRole { Presenter, HostViewer, Viewer };

// Holds the manager last used by paletteFor and whether a share is already being received, so that
// one test can move between roles in a table of cases.
class VMAnnoToolWindowTest : public AnnotationMeetingTest {
protected:
    // The tool window of a user in that role, against a drawing component of
    // that version, as the manager shows it.
    std::shared_ptr<AnnoTW> paletteFor(PaletteRole role, int64_t composerVersion, bool whiteboard = false)
    {
        std::shared_ptr<VMAnnotationMgr> manager;
        if (role == PaletteRole::Presenter) {
            sendShare();
            manager = own();
        } else {
            confApp().share().setShareStatus(0);
            // Written for both viewer roles, so a host flag left by an earlier row is cleared for
            // a plain viewer.
            confApp().user(kMe)->info().host = role == PaletteRole::HostViewer;
            // exchange returns the old flag while setting it, so receiveShare runs for the first
            // viewer case of a test and not again.
            if (!std::exchange(m_receiving, true))
                receiveShare();
            manager = ofMainWindow();
            annotationOf(manager).setRemoteComposer(1);
        }
        m_manager = manager;
        annotationOf(manager).setComposerVersion(composerVersion);
        // Written on each call, also when false, so that a true from an earlier row does not
        // linger. It goes to the own share's interface, whichever manager shows the window.
        annotationOf(own()).answers().set(&IQorAnnotationAPI::IsSharingWhiteboard, whiteboard);
        // Showing comes last, because the row of buttons depends on the role, version and
        // whiteboard answer set above.
        manager->showAnnoToolWindowBelowStatusWindow(nullptr);
        return manager->toolPanel();
    }
    std::shared_ptr<VMAnnotationMgr> manager() const { return m_manager; }

    // The visible buttons' tags and x in the row, left to right.
    static std::vector<std::pair<long, double>> row(const AnnoTW& palette)
    {
        std::vector<std::pair<long, double>> placed;
        for (const auto& view : palette.contentView()->subviews())
            if (!view->isHidden())
                placed.emplace_back(view->tag(), view->frame().origin.x);
        // Sorted by x, as the order of the subviews need not be the order on screen.
        std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
        return placed;
    }
    static std::vector<long> itemTags(const VMMenu& menu)
    {
        std::vector<long> tags;
        for (const auto& item : menu.itemArray())
            tags.push_back(item->tag());
        return tags;
    }
    static std::shared_ptr<VMMenuItem> itemWithTag(const VMMenu& menu, long tag)
    {
        for (const auto& item : menu.itemArray())
            if (item->tag() == tag)
                return std::dynamic_pointer_cast<VMMenuItem>(item);
        return nullptr;
    }

    // A press at the centre of the button, drag steps by the offsets (on the
    // screen), and a release where the last step ended.
    static void pressDragRelease(const std::shared_ptr<AnnoTW>& palette, long tag, const std::vector<ui::Point>& steps)
    {
        // The button's frame is taken in screen coordinates, so the pointer stays in them too, and
        // each offset adds to where the last step ended.
        const ui::Rect button = palette->buttonFrameOfTag(tag);
        ui::Point pointer(button.origin.x + button.size.width / 2, button.origin.y + button.size.height / 2);
        send(palette, ui::EventType::LeftMouseDown, pointer);
        for (const ui::Point& step : steps) {
            pointer = ui::Point(pointer.x + step.x, pointer.y + step.y);
            send(palette, ui::EventType::LeftMouseDragged, pointer);
        }
        send(palette, ui::EventType::LeftMouseUp, pointer);
    }
    // A mouse event at a screen point, in the window's coordinates as they are now.
    static void send(const std::shared_ptr<AnnoTW>& palette, ui::EventType type, ui::Point onScreen)
    {
        // Read anew for each event, because a drag moves the window: once it has followed by 11
        // points to the right, the same screen point lies 11 points further left inside it.
        const ui::Point origin = palette->frame().origin;
        ui::Application::sharedApplication()->sendEvent(
            ui::Event::mouseEvent(type, ui::Point(onScreen.x - origin.x, onScreen.y - origin.y), palette->windowNumber()));
    }
    static std::string imageName(const ui::ImageRef& image) { return image ? image->name() : "<none>"; }

private:
    std::shared_ptr<VMAnnotationMgr> m_manager;
    bool m_receiving { false };
};

TEST_F(VMAnnoToolWindowTest, EachUserGetsTheButtonsOfTheirRoleInOneRowSizedToThem)
{
    using Row = std::vector<std::pair<long, double>>;
    // Buttons are 50 wide with 2 between them, so x steps by 52. The close button is 14 wide (5 +
    // 14 + 2 = 21) and the spotlight button 70 (229 + 70 + 2 = 301). The window ends 7 points
    // after the last button: 561 + 50 + 7 = 618. A whiteboard drops the mouse button, which takes
    // off 52 and leaves 566.
    const struct Case {
        const char* what;
        PaletteRole role;
        int64_t version;
        bool whiteboard;
        double width;
        Row row;
    } cases[] = {
        { "presenter", PaletteRole::Presenter, 410, false, 618,
          Row { { AnnoTW::kCloseTag, 5 }, { AnnoTW::kMouseTag, 21 }, { AnnoTW::kSelectTag, 73 }, { AnnoTW::kTextTag, 125 }, { AnnoTW::kDrawTag, 177 },
                { AnnoTW::kSpotlightTag, 229 }, { AnnoTW::kEraserTag, 301 }, { AnnoTW::kFormatTag, 353 }, { AnnoTW::kUndoTag, 405 },
                { AnnoTW::kRedoTag, 457 }, { AnnoTW::kClearTag, 509 }, { AnnoTW::kSaveTag, 561 } } },
        { "viewer", PaletteRole::Viewer, 409, false, 462,
          Row { { AnnoTW::kCloseTag, 5 }, { AnnoTW::kMouseTag, 21 }, { AnnoTW::kDrawTag, 73 }, { AnnoTW::kSpotlightTag, 125 }, { AnnoTW::kEraserTag, 197 },
                { AnnoTW::kFormatTag, 249 }, { AnnoTW::kUndoTag, 301 }, { AnnoTW::kRedoTag, 353 }, { AnnoTW::kClearTag, 405 } } },
        { "presenter of a whiteboard", PaletteRole::Presenter, 410, true, 566,
          Row { { AnnoTW::kCloseTag, 5 }, { AnnoTW::kSelectTag, 21 }, { AnnoTW::kTextTag, 73 }, { AnnoTW::kDrawTag, 125 }, { AnnoTW::kSpotlightTag, 177 },
                { AnnoTW::kEraserTag, 249 }, { AnnoTW::kFormatTag, 301 }, { AnnoTW::kUndoTag, 353 }, { AnnoTW::kRedoTag, 405 },
                { AnnoTW::kClearTag, 457 }, { AnnoTW::kSaveTag, 509 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto palette = paletteFor(c.role, c.version, c.whiteboard);
        ASSERT_TRUE(palette);
        EXPECT_TRUE(palette->isVisible());
        EXPECT_EQ(palette->frame().size, ui::Size(c.width, 43));
        EXPECT_EQ(row(*palette), c.row);
        // The close button is 14 high and y counts from the bottom: 43 - 14 - 2 = 27.
        EXPECT_EQ(palette->buttonWithTag(AnnoTW::kCloseTag)->frame().origin.y, 27) << "2 points from the top";
        EXPECT_EQ(palette->buttonWithTag(AnnoTW::kSpotlightTag)->frame().size, ui::Size(70, 43));
        manager()->hideAnnoToolWindow();
    }
}

TEST_F(VMAnnoToolWindowTest, ClearOffersTheChoicesTheRoleAllows)
{
    // A viewing host gets a menu at version 421 and none at 420, so those two rows sit on either
    // side of the boundary. Tag 15 clears all drawings, 16 the user's own and 17 the viewers'.
    const struct Case {
        const char* what;
        PaletteRole role;
        int64_t version;
        std::vector<long> menu; // empty: no menu, the user's own drawings go at once
    } cases[] = {
        { "presenter", PaletteRole::Presenter, 410, { 15, 16, 17 } },
        { "host viewer, recent component", PaletteRole::HostViewer, 421, { 15, 16 } },
        { "host viewer, older component", PaletteRole::HostViewer, 420, {} },
        { "plain viewer", PaletteRole::Viewer, 421, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto palette = paletteFor(c.role, c.version);
        ASSERT_TRUE(palette);
        calls().clear();
        ASSERT_TRUE(ui::SyntheticEvents::clickView(*palette->buttonWithTag(AnnoTW::kClearTag)));
        auto menu = palette->clearMenu();
        if (c.menu.empty()) {
            EXPECT_FALSE(menu);
            EXPECT_EQ(calls().count(&IQorAnnotationAPI::ClearMine), 1u);
        } else {
            ASSERT_TRUE(menu && menu->isShowing());
            EXPECT_EQ(itemTags(*menu), c.menu);
            // Opening the menu must not clear anything yet; that waits for a choice.
            EXPECT_EQ(calls().count(&IQorAnnotationAPI::ClearMine), 0u);
        }
        palette->closeClearMenu();
        manager()->hideAnnoToolWindow();
    }
}

TEST_F(VMAnnoToolWindowTest, ThePresentersMenuClearsTheViewersDrawingsAndAHostChangeClosesIt)
{
    auto palette = paletteFor(PaletteRole::Presenter, 410);
    palette->onClearButtonClicked();
    // The local pointer keeps the menu alive after the palette lets go of it, so isShowing can
    // still be asked.
    auto menu = palette->clearMenu();
    ASSERT_TRUE(menu);
    const std::vector<std::string> titles { itemWithTag(*menu, 15)->title(), itemWithTag(*menu, 16)->title(),
                                            itemWithTag(*menu, 17)->title() };
    EXPECT_EQ(titles, (std::vector<std::string> { "Clear All Drawings", "Clear My Drawings", "Clear Viewers' Drawings" }));
    itemWithTag(*menu, 17)->performClick();
    EXPECT_EQ(calls().count(&IQorAnnotationAPI::ClearOthers), 1u);
    EXPECT_FALSE(palette->clearMenu()) << "a choice closes the menu";
    EXPECT_FALSE(menu->isShowing());

    palette->onClearButtonClicked();
    menu = palette->clearMenu();
    ASSERT_TRUE(menu && menu->isShowing());
    // The checks follow with no time advanced, so the palette has to close the menu while the
    // notification is being posted.
    base::NotificationCenter::defaultCenter()->post("Noti_Host_Changed", base::Value(),
                                                    base::Dictionary { { "param", static_cast<int64_t>(kMe) } });
    EXPECT_FALSE(palette->clearMenu());
    EXPECT_FALSE(menu->isShowing());
}

// More than 10 points on either axis is a drag: the palette follows and the
// button does not act; whole points only, no carried fraction; never past
// the screens' right edge.
TEST_F(VMAnnoToolWindowTest, APressThatMovedThePaletteFiresNothing)
{
    auto palette = paletteFor(PaletteRole::Presenter, 410);
    ASSERT_TRUE(palette);
    // The limit is more than 10 on an axis: 11 suppresses the click, while 10 on both axes moves
    // the palette and still fires Undo. Each step is cut to whole points on its own, so four steps
    // of 0.6 move nothing although they add up to 2.4.
    const struct Case {
        const char* what;
        std::vector<ui::Point> steps;
        ui::Point moved;
        bool fires;
    } cases[] = {
        { "11 points right", { { 11, 0 } }, { 11, 0 }, false },
        { "11 points down", { { 0, -11 } }, { 0, -11 }, false },
        { "10 points on both axes", { { 10, 10 } }, { 10, 10 }, true },
        { "steps of 0.6", { { 0.6, 0.6 }, { 0.6, 0.6 }, { 0.6, 0.6 }, { 0.6, 0.6 } }, { 0, 0 }, true },
        { "no movement", {}, { 0, 0 }, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        palette->setFrameOrigin(ui::Point(300, 400));
        calls().clear();
        pressDragRelease(palette, AnnoTW::kUndoTag, c.steps);
        EXPECT_EQ(palette->frame().origin, ui::Point(300 + c.moved.x, 400 + c.moved.y));
        EXPECT_EQ(calls().count(&IQorAnnotationAPI::Undo), c.fires ? 1u : 0u);
    }

    // The two screens side by side end at x 2720.
    palette->setFrameOrigin(ui::Point(2600, 400));
    // It is the palette's right edge that is held: at 618 wide it ends up at 2720 - 618 = 2102,
    // left of where it started.
    pressDragRelease(palette, AnnoTW::kUndoTag, { { 300, 0 } });
    EXPECT_EQ(palette->frame().origin, ui::Point(2720 - 618, 400));
    // The background drags it as well.
    palette->setFrameOrigin(ui::Point(300, 400));
    // This point is 2 in from the palette's left edge, short of the close button at x 5, so the
    // press lands on the background.
    send(palette, ui::EventType::LeftMouseDown, ui::Point(302, 401));
    send(palette, ui::EventType::LeftMouseDragged, ui::Point(322, 421));
    send(palette, ui::EventType::LeftMouseUp, ui::Point(322, 421));
    EXPECT_EQ(palette->frame().origin, ui::Point(320, 420));
}

TEST_F(VMAnnoToolWindowTest, DrawOpensTheShapePanelUnderItsButton)
{
    auto palette = paletteFor(PaletteRole::Presenter, 410);
    palette->setFrameOrigin(ui::Point(100, 500));
    ASSERT_TRUE(ui::SyntheticEvents::clickView(*palette->buttonWithTag(AnnoTW::kDrawTag)));
    auto shape = manager()->shapePanel();
    // Centred under the button with a gap of 5: the button's middle is 100 + 177 + 25 = 302, less
    // half of 210 gives 197, and 500 - 5 - 130 gives 365.
    EXPECT_EQ(shape->frame(), ui::Rect(197, 365, 210, 130));
    EXPECT_TRUE(shape->isVisible());
    EXPECT_TRUE(shape->isKeyWindow());
}

TEST_F(VMAnnoToolWindowTest, TheCurrentToolIsMarkedOnItsButton)
{
    auto palette = paletteFor(PaletteRole::Presenter, 410);
    auto draw = palette->buttonWithTag(AnnoTW::kDrawTag);
    EXPECT_EQ(imageName(draw->normalImage()), "annotation_thin_curve_press") << "the pen, taken on show";
    // Type 15 is one of the shapes, so the Draw button takes on that shape's image, and the
    // highlighted background marks it as current.
    manager()->startAnnotationWithType(15);
    EXPECT_EQ(imageName(draw->normalImage()), "annotation_rect_semi_fill_normal");
    EXPECT_EQ(imageName(draw->backgroundImage()), "bg_switch_hilighted");
    ASSERT_TRUE(ui::SyntheticEvents::clickView(*palette->buttonWithTag(AnnoTW::kEraserTag)));
    EXPECT_EQ(annotationOf(manager()).toolType(), 7);
    // Changing from a shape to the eraser puts the pen's plain image back on Draw and takes its
    // background away.
    EXPECT_EQ(imageName(draw->normalImage()), "annotation_thin_curve_normal");
    EXPECT_EQ(draw->backgroundImage(), nullptr);
    EXPECT_EQ(imageName(palette->buttonWithTag(AnnoTW::kEraserTag)->backgroundImage()), "bg_switch_hilighted");

    annotationOf(manager()).setUndoRedo(false, false);
    manager()->annotationUndoRedoDidChanged();
    // Both buttons stay enabled even though the interface was just told that there is nothing to
    // undo or redo.
    EXPECT_TRUE(palette->buttonWithTag(AnnoTW::kUndoTag)->isEnabled());
    EXPECT_TRUE(palette->buttonWithTag(AnnoTW::kRedoTag)->isEnabled());
}

TEST_F(VMAnnoToolWindowTest, AViewersSpotlightButtonIsTheArrow)
{
    auto palette = paletteFor(PaletteRole::Viewer, 421);
    auto arrow = palette->buttonWithTag(AnnoTW::kSpotlightTag);
    EXPECT_EQ(arrow->title(), "Arrow");
    EXPECT_EQ(imageName(arrow->normalImage()), "annotation_arrow_normal");
    ASSERT_TRUE(ui::SyntheticEvents::clickView(*arrow));
    // The button carries the spotlight's tag, but for a viewer it starts tool 4, the arrow,
    // straight away.
    EXPECT_EQ(annotationOf(manager()).toolType(), 4);
    EXPECT_EQ(imageName(arrow->normalImage()), "annotation_arrow_hover");
    EXPECT_FALSE(manager()->spotlightPanel()->isVisible()) << "a viewer gets no panel";
}

// After its manager's clean-up a late click does nothing.
TEST_F(VMAnnoToolWindowTest, ACleanedUpPaletteActsNoMore)
{
    auto palette = paletteFor(PaletteRole::Presenter, 410);
    // Taken before the clean-up; the local pointers keep the palette and its button alive, so both
    // can still be used afterwards.
    auto undo = palette->buttonWithTag(AnnoTW::kUndoTag);
    manager()->cleanUp();
    EXPECT_FALSE(palette->isVisible());
    EXPECT_FALSE(palette->annotationMgr());
    calls().clear();
    // Two ways in are tried, the button's click and the handler called directly, and neither may
    // reach the interface.
    undo->performClick();
    palette->onUndoButtonClicked();
    EXPECT_EQ(calls().count(&IQorAnnotationAPI::Undo), 0u);
}

} // namespace
} // namespace confui::test
