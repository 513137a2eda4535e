// The annotation manager over the simulated annotation interface: what the
// user's choices become, where the tool window goes, what clicks close, and
// how saved pictures are named.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "AnnotationMeeting.h"
#include "annotation/panels/VMAnnoShapePanel.h"
#include "annotation/panels/VMAnnoSpotlightPanel.h"
#include "annotation/panels/VMColorButton.h"
#include "annotation/panels/VMColorPanel.h"
#include "business/IQorAnnotationAPI.h"
#include "business/IQorShareAPI.h"
#include "qorlib/QorStringConvert.h"
#include "sim/SimRecord.h"
#include "sim/SimShare.h"
#include "sim/SimTemporaryFolder.h"
#include "ui/Application.h"
#include "ui/Event.h"
#include "VCommonUI/VMUtil.h"

namespace confui::test {
namespace {

constexpr int32_t kSending = 2;

using Bytes = std::vector<uint8_t>;

// The base fixture supplies the managers through own(), ofMainWindow() and ofSecondWindow().
// annotationOf(manager) is the simulated interface behind one of them, where a test presets
// answers, while calls() is one log for them all, so a test can check the order of calls made by
// different managers.
class VMAnnotationMgrTest : public AnnotationMeetingTest {
protected:
    // The paths SaveSnapshot was called with, in order, as UTF-8.
    std::vector<std::string> savedPaths()
    {
        std::vector<std::string> paths;
        // The log is not split by manager, so saves from two managers come back interleaved in the
        // order they were made.
        for (const auto& call : calls().calls(&IQorAnnotationAPI::SaveSnapshot)) {
            const Bytes& units = std::get<0>(call.arguments);
            EXPECT_GE(units.size(), 4u);
            // UTF-32LE takes four bytes for a character, so the terminator is four zero bytes and
            // not one.
            EXPECT_EQ(Bytes(units.end() - 4, units.end()), Bytes(4, 0)) << "the path ends in a 4-byte NUL";
            // A failed conversion becomes a marker text, so the caller's comparison fails with
            // something readable. The expected paths carry no trailing NUL, so the comparisons
            // also rely on the conversion dropping the terminator.
            paths.push_back(qor_utf32le_to_utf8(units).value_or("<not UTF-32LE>"));
        }
        return paths;
    }
    // The user sends a share, so the own-share manager may show its tool window.
    void sendAShare() { confApp().share().setShareStatus(kSending); }
    // A click somewhere on the screen outside this application.
    static void clickElsewhere(ui::EventType type, ui::Point where)
    {
        // The event takes the route for other applications' events, not the one for this
        // application's own windows. The point is in screen coordinates, since the panel test
        // below sets it against a panel's frame.
        ui::Application::sharedApplication()->receiveEventForOtherApplication(ui::Event::mouseEvent(type, where));
    }
};

// Each save takes the next number of its kind, whichever manager saves; a
// number whose file is there already is passed over.
TEST_F(VMAnnotationMgrTest, SavesNameTheNextFreeNumberOfTheirKindInTheLocalSaveFolder)
{
    sim::SimTemporaryFolder folder("annotation-saves");
    const std::string f = folder.path().string();
    confApp().record().setLocalSaveFolder(f);
    auto mine = own();
    auto second = ofSecondWindow();
    ASSERT_TRUE(mine && second);

    // This answer decides the kind: true gives a Whiteboard name, false a Screenshot name. It is
    // set on one manager's interface and says nothing about the other's, which is why the second
    // manager gets its own answer below.
    annotationOf(mine).answers().set(&IQorAnnotationAPI::IsSharingWhiteboard, true);
    mine->saveAnnotation();
    annotationOf(mine).answers().set(&IQorAnnotationAPI::IsSharingWhiteboard, false);
    mine->saveAnnotation();
    annotationOf(second).answers().set(&IQorAnnotationAPI::IsSharingWhiteboard, true);
    second->saveAnnotation();

    // The kinds count separately, so the screenshot is number 1 although a whiteboard was saved
    // before it. The second manager's whiteboard is number 2 because the first manager has already
    // saved number 1.
    EXPECT_EQ(savedPaths(), (std::vector<std::string> { f + "/Whiteboard[1].png", f + "/Screenshot[1].png", f + "/Whiteboard[2].png" }));
    EXPECT_TRUE(std::filesystem::exists(f + "/Whiteboard[2].png")) << "the picture is written";
    EXPECT_TRUE(noticeWindowOf(mine)->isVisible()) << "each saving manager's notice shows";
    EXPECT_TRUE(noticeWindowOf(second)->isVisible());
    // The main window's manager saved nothing, so its notice must stay away even though two others
    // are showing.
    EXPECT_FALSE(noticeWindowOf(ofMainWindow())->isVisible());
}

TEST_F(VMAnnotationMgrTest, AnEmptySaveFolderSavesNothingAndUsesNoNumber)
{
    auto mine = own();
    ASSERT_TRUE(mine);
    // No save folder has been set at this point, so this call must stop before it reaches the
    // interface.
    mine->saveAnnotation();
    EXPECT_EQ(calls().count(&IQorAnnotationAPI::SaveSnapshot), 0u);
    EXPECT_FALSE(noticeWindowOf(mine)->isVisible()) << "no notice";

    sim::SimTemporaryFolder folder("annotation-saves");
    confApp().record().setLocalSaveFolder(folder.path().string());
    mine->saveAnnotation();
    // Number 1 here proves that the refused attempt above did not move the counter on.
    EXPECT_EQ(savedPaths(), (std::vector<std::string> { folder.path().string() + "/Screenshot[1].png" }));
}

// An earlier meeting's pictures are not overwritten by this one's first save.
TEST_F(VMAnnotationMgrTest, AFileOfAnEarlierMeetingIsNotOverwritten)
{
    sim::SimTemporaryFolder folder("annotation-saves");
    const std::string f = folder.path().string();
    // The stream is a temporary, destroyed at the end of the statement, so the file is written and
    // closed before the manager looks for it.
    std::ofstream(f + "/Whiteboard[1].png") << "earlier";
    confApp().record().setLocalSaveFolder(f);
    auto mine = own();
    annotationOf(mine).answers().set(&IQorAnnotationAPI::IsSharingWhiteboard, true);

    mine->saveAnnotation();

    // This is the meeting's first whiteboard save, so the counter alone would give 1. The file on
    // disk pushes it to 2.
    EXPECT_EQ(savedPaths(), (std::vector<std::string> { f + "/Whiteboard[2].png" }));
    std::string kept;
    // Reading with >> stops at white space, which is enough because the content is a single word.
    std::ifstream(f + "/Whiteboard[1].png") >> kept;
    EXPECT_EQ(kept, "earlier");
}

// Swatch 8 (246, 150, 121) colours every tool type, then the tool window
// shows it.
TEST_F(VMAnnotationMgrTest, APickedColourGoesToEveryToolTypeThenTheToolWindow)
{
    auto tool = showOwnToolWindow();
    auto mine = own();
    ASSERT_TRUE(tool);
    const auto format = tool->buttonWithTag(VMAnnoToolWindow::kFormatTag);
    // Both the button and its image are taken before the pick, so the later comparison shows that
    // the image really changed.
    const auto before = format->normalImage();
    // Whatever showing the tool window sent is dropped here, so the count of 30 below covers the
    // pick alone.
    calls().clear();

    mine->colorPanelDidSelectColor(VMAnnotationMgr::QorColorToNSColor(VMColorPanel::kPalette[8]));

    const auto colours = calls().calls(&IQorAnnotationAPI::SetToolColor);
    // This has to be an assertion that ends the test, because the loop below indexes the list up
    // to entry 29.
    ASSERT_EQ(colours.size(), 30u);
    // Types 1 to 30 are expected in ascending order, with type 1 in entry 0. The colour keeps red
    // in its lowest byte: 246 is 0xF6, 150 is 0x96 and 121 is 0x79, which gives 0x7996F6.
    for (int32_t type = 1; type <= 30; ++type)
        EXPECT_EQ(colours[static_cast<size_t>(type - 1)].arguments, std::tuple(type, int64_t { 0x7996F6 }));
    ASSERT_TRUE(format->normalImage());
    EXPECT_NE(format->normalImage(), before) << "the Format button shows the new colour";
    EXPECT_EQ(format->pressImage(), format->normalImage());
}

// The comparison is exact, so a channel that came back even one step off after rounding would
// fail. A null colour converts to 0, the same value as black.
TEST_F(VMAnnotationMgrTest, EveryPaletteColourSurvivesTheConversionBothWays)
{
    for (uint32_t value : VMColorPanel::kPalette)
        EXPECT_EQ(VMAnnotationMgr::NSColorToQorColor(VMAnnotationMgr::QorColorToNSColor(value)), value) << std::hex << value;
    EXPECT_EQ(VMAnnotationMgr::NSColorToQorColor(nullptr), 0);
}

TEST_F(VMAnnotationMgrTest, TheSpotlightAndNoToolReportThePensColour)
{
    auto mine = own();
    // The colour is put straight into the interface for type 1, the pen. With red in the lowest
    // byte, 0x0000FF is pure red.
    annotationOf(mine).SetToolColor(1, 0x0000FF);
    // Type 0 is no tool and 3 is the spotlight. For both, the manager must ask the interface about
    // type 1 instead of the type it was given.
    for (int32_t type : { 0, 3 }) {
        // Without clearing, the second round could pass on the first round's query.
        calls().clear();
        auto colour = mine->getColorForAnnotateType(type);
        EXPECT_EQ(calls().last(&IQorAnnotationAPI::GetToolColor).arguments, std::tuple(1)) << type;
        EXPECT_EQ(VMAnnotationMgr::NSColorToQorColor(colour), 0x0000FF) << type;
    }
}

TEST_F(VMAnnotationMgrTest, ALineWidthIndexFansOutOverEightToolsAndABadOneChangesNothing)
{
    auto mine = own();
    mine->colorPanelDidSelectLineWith(2);
    std::vector<std::tuple<int32_t, int32_t>> widths;
    for (const auto& call : calls().calls(&IQorAnnotationAPI::SetToolLineWidth))
        widths.push_back(call.arguments);
    // Index 2 means width 4 for seven of the tools, but 24 for tool 2, six times as wide. The
    // order of the calls is checked too, so reordering the tools in the manager breaks this test.
    EXPECT_EQ(widths, (std::vector<std::tuple<int32_t, int32_t>> { { 1, 4 }, { 2, 24 }, { 11, 4 }, { 12, 4 }, { 20, 4 }, { 14, 4 }, { 18, 4 }, { 24, 4 } }));

    // One index too high and one negative, to cover both ends of the range. A refused index must
    // send nothing at all, not a width for some of the tools.
    for (int64_t bad : { int64_t { 4 }, int64_t { -1 } }) {
        calls().clear();
        mine->colorPanelDidSelectLineWith(bad);
        EXPECT_EQ(calls().count(&IQorAnnotationAPI::SetToolLineWidth), 0u) << bad;
    }
}

// Bold with no colour chosen yet sends colour 0; the interface's font reads
// back as bold (weight 0.4) and italic (its lowest bit).
TEST_F(VMAnnotationMgrTest, TheTextFontGoesOutAndComesBackThroughTheFormatPanel)
{
    auto mine = own();
    auto panel = mine->colorPanel();
    auto bold = panel->styleButton(VMColorPanel::kBoldTag);
    ASSERT_TRUE(bold);
    bold->performClick();
    // The arguments are the font name, size 24, colour 0, italic off and the bold weight.
    EXPECT_EQ(calls().last(&IQorAnnotationAPI::SetTextFont).arguments,
              std::tuple(IQorAnnotationAPI::QorString(""), 24, int64_t { 0 }, 0, 0.4f));

    // The font is changed behind the manager's back, so the values read below can come only from
    // the interface and not from what the panel sent earlier.
    auto& font = annotationOf(mine).textFont();
    font.weight = 0.4f;
    // 3 is binary 11, so its lowest bit is set and it reads as italic. A plain comparison with 1
    // would miss it.
    font.italic = 3;
    font.size = 36;
    // These start out opposite to the expected results, so a call that left them alone would fail
    // the checks.
    bool isBold = false;
    bool isItalic = false;
    int64_t size = 0;
    mine->getFontIsBold(isBold, isItalic, size);
    EXPECT_TRUE(isBold);
    EXPECT_TRUE(isItalic);
    EXPECT_EQ(size, 36);
}

// A viewer whose sharer has no composer to draw with, and who sends nothing,
// gets no tool window.
TEST_F(VMAnnotationMgrTest, AViewerWithoutTheSharersComposerGetsNoToolWindow)
{
    receiveShare();
    auto viewer = ofMainWindow();
    annotationOf(viewer).setRemoteComposer(0);
    // The null status window is not what stops this call: the whiteboard test below also passes
    // null and does get its tool window.
    viewer->showAnnoToolWindowBelowStatusWindow(nullptr);
    EXPECT_FALSE(viewer->toolPanel());
    EXPECT_EQ(calls().count(&IQorAnnotationAPI::SetToolType), 0u);
}

// Centred 20 points below the status window, or 20 above it when the screen
// ends first; every show takes the pen at the pop-up level.
TEST_F(VMAnnotationMgrTest, TheToolWindowGoesBelowTheStatusWindowOrAboveItNearTheScreensBottom)
{
    sendAShare();
    auto mine = own();
    const struct Case {
        // The y axis points up and the tool window is 43 high. Below a status window at 300 it
        // goes to 300 - 20 - 43 = 237. For one at 10 that would be -53, off the screen, so it goes
        // above: 10 + 40 + 20 = 70.
        double statusY;
        ui::Point origin;
    } cases[] = { { 300, { 77.5, 237 } }, { 10, { 77.5, 70 } } };
    for (const Case& c : cases) {
        auto status = ui::Window::create(ui::Rect(100, c.statusY, 400, 40), ui::WindowStyle::Borderless);
        // Another tool is set first, so finding type 1 afterwards proves that showing the window
        // selected the pen.
        annotationOf(mine).SetToolType(5);
        mine->showAnnoToolWindowBelowStatusWindow(status);
        auto tool = mine->toolPanel();
        ASSERT_TRUE(tool);
        const double width = tool->frame().size.width;
        // The x is worked out from the window's real width so that it stays centred on the status
        // window. At a width of 445 it would be 100 + (400 - 445) / 2 = 77.5.
        EXPECT_EQ(tool->frame(), ui::Rect(100 + (400 - width) / 2, c.origin.y, width, 43)) << c.statusY;
        EXPECT_TRUE(tool->isVisible());
        EXPECT_EQ(tool->level(), VMUtil::getPopUpWindowLevel());
        EXPECT_EQ(annotationOf(mine).toolType(), 1) << "the pen again";
    }
}

// Clicks outside a panel on screen close it; a left mouse-up is no click here.
TEST_F(VMAnnotationMgrTest, AClickOutsideAVisiblePanelClosesIt)
{
    sendAShare();
    auto mine = own();
    auto shape = mine->shapePanel();
    const struct Case {
        ui::EventType type;
        bool closes;
    } cases[] = { { ui::EventType::LeftMouseUp, false }, { ui::EventType::RightMouseUp, true } };
    for (const Case& c : cases) {
        // Frame and visibility are set again in each round, because a closing click may have
        // hidden the panel. The frame spans 500 to 670 across and 500 to 590 up, so (10, 10) is
        // outside it and (520, 520) inside.
        shape->setFrame(ui::Rect(500, 500, 170, 90), false);
        shape->orderFront();
        clickElsewhere(c.type, ui::Point { 10, 10 });
        EXPECT_EQ(shape->isVisible(), !c.closes) << static_cast<int>(c.type);
    }
    shape->orderFront();
    clickElsewhere(ui::EventType::LeftMouseDown, ui::Point { 520, 520 });
    EXPECT_TRUE(shape->isVisible()) << "a click inside leaves it";
}

TEST_F(VMAnnotationMgrTest, ClosingAllPanelsButOneKeepsThatOne)
{
    auto tool = showOwnToolWindow();
    auto mine = own();
    ASSERT_TRUE(tool);
    const struct Case {
        int32_t tag;
        // The expected visibility after the call. A tag names the one panel to keep, 0 keeps none,
        // and 99 leaves all four open.
        bool format, shape, spotlight, clearMenu;
    } cases[] = {
        { 0, false, false, false, false }, { 4, false, false, true, false },  { 10, true, false, false, false },
        { 11, false, true, false, false }, { 14, false, false, false, true }, { 99, true, true, true, true },
    };
    for (const Case& c : cases) {
        // The clear menu is opened before the panels are ordered front, so whatever this click
        // does to them is over by then.
        tool->onClearButtonClicked();
        ASSERT_TRUE(tool->clearMenu() && tool->clearMenu()->isShowing());
        mine->colorPanel()->orderFront();
        mine->shapePanel()->orderFront();
        mine->spotlightPanel()->orderFront();
        mine->closeAllPanelsExcept(c.tag);
        EXPECT_EQ(mine->colorPanel()->isVisible(), c.format) << c.tag;
        EXPECT_EQ(mine->shapePanel()->isVisible(), c.shape) << c.tag;
        EXPECT_EQ(mine->spotlightPanel()->isVisible(), c.spotlight) << c.tag;
        // A closed clear menu is gone altogether, so it is tested for null where the panels are
        // tested for visibility.
        EXPECT_EQ(tool->clearMenu() != nullptr, c.clearMenu) << c.tag;
        // Tags 14 and 99 leave the menu open, so it is closed here to give the next round a fresh
        // start.
        tool->closeClearMenu();
    }
}

TEST_F(VMAnnotationMgrTest, TheAttendeeLockFlips)
{
    auto mine = own();
    // The lock is set on the share interface, not through the manager. The assertion that follows
    // shows that the manager reads it from there.
    confApp().share().SetAttendeeAnnotateLocked(true);
    ASSERT_TRUE(mine->isAttendeeAnnotateLocked());
    mine->onAttendeeAnnotateLock();
    EXPECT_EQ(calls().last(&IQorShareAPI::SetAttendeeAnnotateLocked).arguments, std::tuple(false));
    EXPECT_FALSE(mine->isAttendeeAnnotateLocked());
}

// Closing during a whiteboard share keeps its tool; hiding always stops.
TEST_F(VMAnnotationMgrTest, ClosingKeepsAWhiteboardsToolAndHidingDoesNot)
{
    sendAShare();
    auto mine = own();
    annotationOf(mine).answers().set(&IQorAnnotationAPI::IsSharingWhiteboard, true);
    mine->showAnnoToolWindowBelowStatusWindow(nullptr);
    mine->annoSavedWindowCtrl()->showSavedWindow();
    mine->closeAnnoToolWindow();
    // Tool 1 is the pen that showing the window selected. Closing leaves it active because the
    // share is a whiteboard.
    EXPECT_EQ(annotationOf(mine).toolType(), 1);
    EXPECT_FALSE(mine->isAnnoToolWindowShowing());
    EXPECT_FALSE(noticeWindowOf(mine)->isVisible()) << "the notice goes with it";
    // The window is already closed, yet hiding must still set the tool to 0, whiteboard or not.
    mine->hideAnnoToolWindow();
    EXPECT_EQ(annotationOf(mine).toolType(), 0);
}

} // namespace
} // namespace confui::test
