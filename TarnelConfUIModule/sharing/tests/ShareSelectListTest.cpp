// What the share-select window lists: screens, the fixed sources, the
// windows worth sharing, the second tab, and the thumbnails of the windows.
#include <unistd.h>

#include <gtest/gtest.h>

#include "VCommonUI/VMUIInterfaceBridge.h"
#include "VCommonUI/VMUIInterfaceBridgeDataProtocol.h"
#include "VCommonUI/VPBundleHelper.h"
#include "business/IQorConfContext.h"
#include "sharing/select/ShareSelectList.h"
#include "sharing/select/VPShareSelectView.h"
#include "sharing/tests/ShareSelectTestSupport.h"
#include "ui/GraphicsContext.h"
#include "ui/Image.h"
#include "ui/SystemInfo.h"

namespace confui::test {
namespace {

// The pre-meeting module's side of the bridge: the number of its main window.
struct PreMeetingWindowAnswer final : VMUIInterfaceBridgeDataProtocol {
    // Zero stands for no window: the question then gets an empty value, not the number 0.
    uint32_t mainWindow { 0 };
    base::Value getEventValueForType(int32_t type, int32_t subType) override
    {
        return type == 11 && subType == 0 && mainWindow != 0 ? base::Value(mainWindow) : base::Value();
    }
};

// The fixture's window list holds window 101, "Shopping list", and window 102, "draft.txt"; a test
// that sets no windows of its own finds these two at the end of the first tab.
class ShareSelectListTest : public ShareSelectTest { };

TEST_F(ShareSelectListTest, TheFirstTabListsScreensFixedSourcesAndWindows)
{
    const std::string whiteboard = VPBundleHelper::localizedString("Whiteboard");
    const std::string airPlay = VPBundleHelper::localizedString("iPhone/iPad via AirPlay");
    const std::string cable = VPBundleHelper::localizedString("iPhone/iPad via Cable");
    struct Case {
        int minor;
        bool whiteboardExcluded;
        std::vector<int32_t> types;
        std::vector<std::string> names;
    };
    // Type 7, the cable source, appears from minor version 10 on. Type -1 is a blank item with an
    // empty name, placed before the windows when the items ahead of them come to an odd number:
    // screen, whiteboard and AirPlay make three, so a blank brings them to four, while four items
    // (10.10 with whiteboard) or two (10.9 without) get none.
    const Case cases[] = {
        { 9, false, { 2, 3, 4, -1, 1, 1 }, { "Screen 1", whiteboard, airPlay, "", "Shopping list", "draft.txt" } },
        { 10, false, { 2, 3, 4, 7, 1, 1 }, { "Screen 1", whiteboard, airPlay, cable, "Shopping list", "draft.txt" } },
        { 10, true, { 2, 4, 7, -1, 1, 1 }, { "Screen 1", airPlay, cable, "", "Shopping list", "draft.txt" } },
        { 9, true, { 2, 4, 1, 1 }, { "Screen 1", airPlay, "Shopping list", "draft.txt" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "minor " << c.minor << (c.whiteboardExcluded ? ", no whiteboard" : ""));
        // The version and the whiteboard answer must be in place before open(), because showing
        // the window is what builds the list.
        ui::SystemInfo::shared()->setOperatingSystemVersion({ 10, c.minor, 0 });
        confApp().confContext().answers().set(&IQorConfContext::IsWhiteboardShareDisabled, c.whiteboardExcluded);
        auto select = open();
        EXPECT_EQ(types(), c.types);
        EXPECT_EQ(names(), c.names);
        // The order is not the position in the whole list: "draft.txt" sits at index 5 or 3
        // depending on the case, yet as the second window its order is 1.
        EXPECT_EQ(select->models().back()->order(), 1) << "windows count their order from 0";
        select->close();
    }
}

TEST_F(ShareSelectListTest, TheBlankItemCannotBeHoveredClickedOrShared)
{
    // Minor version 9 leaves out the cable source, so three items precede the windows and the
    // blank falls at index 3.
    ui::SystemInfo::shared()->setOperatingSystemVersion({ 10, 9, 0 });
    auto select = open();
    const long blank = indexOfType(ShareTypeNone);
    ASSERT_EQ(blank, 3);
    auto view = item(blank)->shareView();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->isValid());
    view->mouseEntered(*ui::Event::mouseEvent(ui::EventType::MouseEntered, ui::Point {}));
    EXPECT_FALSE(view->hovered());
    EXPECT_EQ(view->rectForHelp(), ui::Rect());
    clickView(view);
    EXPECT_EQ(grid()->selectionIndexes(), ui::IndexSet { 0 }) << "a click on the blank item changes nothing";
    // The context outlives the scope that makes it current, so the operations recorded by drawRect
    // can still be read afterwards.
    ui::GraphicsContext drawn;
    {
        ui::GraphicsContext::CurrentScope scope(&drawn);
        view->drawRect(view->bounds());
    }
    for (const auto& step : drawn.operations())
        EXPECT_NE(step.kind, ui::DrawOperation::Kind::StrokePath) << "the blank item draws no frame";
    // Setting the selection directly bypasses the item's mouse handling, so the blank does become
    // selected here, and the disabled Share button is what keeps it from being shared.
    choose(blank);
    EXPECT_FALSE(select->screenShareButton()->isEnabled()) << "chosen by the keyboard, it cannot be shared";
    choose(0);
    EXPECT_TRUE(select->screenShareButton()->isEnabled());
}

TEST_F(ShareSelectListTest, TheSecondTabOffersWhatTheMeetingAllows)
{
    struct Case {
        bool frame, sound, camera;
        int cameras;
        std::vector<int32_t> types;
    };
    // Types 8, 10 and 5 are the frame, the computer sound and the camera. The camera needs both
    // the permission and a device: the second case has permission but no camera, the third a
    // camera but no permission, and both lose type 5.
    for (const Case& c : { Case { true, true, true, 1, { 8, 10, 5 } }, Case { true, true, true, 0, { 8, 10 } },
                           Case { false, true, false, 1, { 10 } } }) {
        allowSecondTab(c.frame, c.sound, c.camera, c.cameras);
        auto select = open();
        ASSERT_FALSE(select->selectTypeButton()->isHidden());
        select->selectTypeButton()->performClickOnSegment(1);
        EXPECT_TRUE(select->shareAdvacedType());
        EXPECT_EQ(types(), c.types);
        select->selectTypeButton()->performClickOnSegment(0);
        select->close();
    }
    allowSecondTab(true, true, true, 1);
    auto select = open();
    select->selectTypeButton()->performClickOnSegment(1);
    // Same order as the types 8, 10 and 5, since the loop matches keys to models by index.
    const std::vector<std::string> helpKeys { "LN_Share_Frame_Tooltip_21795", "LN_Share_Sound_Tooltip_21795",
                                              "LN_Share_Camera_Tooltip_21795" };
    for (size_t i = 0; i < helpKeys.size(); ++i)
        EXPECT_EQ(select->models()[i]->toolTip(), VPBundleHelper::localizedString(helpKeys[i]));
    // The answers change while the window is still open; closing and opening it again is what
    // makes the list and the tab button follow them.
    allowSecondTab(false, false, false, 0);
    select->close();
    open();
    EXPECT_TRUE(controller()->selectTypeButton()->isHidden()) << "nothing to offer: no second tab";
    EXPECT_EQ(types().front(), ShareTypeScreen);
}

TEST_F(ShareSelectListTest, OnlyNormalVisibleWindowsOfOtherApplicationsAreListed)
{
    const auto self = static_cast<int32_t>(getpid());
    struct Case {
        devices::WindowDescription window;
        bool listed;
    };
    // Most rows break one condition: 201 is on layer 3, 202 has no title, 203 has its owner's name
    // as title, 206 is all but transparent. Row 205 is ordinary apart from its owner, whose name
    // counts despite the spaces around it. Rows 207 and 208 both belong to this process, and 208
    // is listed because the bridge reports it as the pre-meeting main window.
    const Case cases[] = {
        { listedWindow(201, "Notes", "Floating palette", 3), false },
        { listedWindow(202, " Microsoft Excel ", ""), false },
        { listedWindow(203, "Microsoft Word", "Microsoft Word"), false },
        { listedWindow(204, "Microsoft Word", "Report.docx"), true },
        { listedWindow(205, " castrel ", "Receiver"), false },
        { listedWindow(206, "Ghost", "Invisible", 0, 0.000001), false },
        { listedWindow(207, "Vela", "Meeting", 0, 1.0, self), false },
        { listedWindow(208, "Vela", "Vela Meetings", 0, 1.0, self), true },
        { listedWindow(209, "Editor", "notes.txt"), true },
    };
    std::vector<devices::WindowDescription> windows;
    // Filled in the order of the window list, so the comparison below checks the sequence as well
    // as the choice.
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        windows.push_back(c.window);
        if (c.listed)
            expected.push_back(c.window.name);
    }
    display->setWindows(windows);
    auto preMeeting = std::make_shared<PreMeetingWindowAnswer>();
    preMeeting->mainWindow = 208;
    VMUIInterfaceBridge::sharedBridge()->setVmPTData(preMeeting);
    auto models = shareselect::getWindowsModelList();
    std::vector<std::string> listed;
    for (size_t i = 0; i < models.size(); ++i) {
        listed.push_back(models[i]->name());
        // Orders count listed windows without gaps: 204 is fourth in the window list but first to
        // be accepted, so its order is 0.
        EXPECT_EQ(models[i]->order(), static_cast<int32_t>(i));
        EXPECT_EQ(models[i]->sharingType(), ShareTypeWindow);
    }
    EXPECT_EQ(listed, expected);
    // The bridge still holds this object, so the change takes effect at the next query. Window 208
    // loses its exception and is dropped like 207, leaving two of the three.
    preMeeting->mainWindow = 0;
    EXPECT_EQ(shareselect::getWindowsModelList().size(), expected.size() - 1) << "a hidden pre-meeting window reports no number";
}

TEST_F(ShareSelectListTest, ThumbnailsFitTheirPictureIntoTwoHundredTwentyByOneHundredTen)
{
    struct Case { ui::Size picture, thumbnail; };
    // The scale is the smaller of 220/width and 110/height, never above 1, and no side falls below
    // 1. So 300 x 200 takes 0.55 and gives 165 x 110, 440 x 100 takes 0.5, 100 x 100 is not
    // enlarged, and 1000 x 1 takes 0.22, its height of 0.22 being raised to 1.
    const Case cases[] = { { { 1000, 1 }, { 220, 1 } }, { { 100, 100 }, { 100, 100 } }, { { 440, 100 }, { 220, 50 } },
                           { { 300, 200 }, { 165, 110 } } };
    std::vector<devices::WindowDescription> windows;
    for (uint32_t i = 0; i < std::size(cases); ++i) {
        windows.push_back(listedWindow(300 + i, "App", "Window " + std::to_string(i)));
        display->setWindowImage(300 + i, ui::Image::imageWithSize(cases[i].picture));
    }
    display->setWindows(windows);
    auto select = open();
    EXPECT_TRUE(select->isWindowVisible());
    EXPECT_EQ(display->windowImageRequests(), 0u) << "the window shows before any picture is taken";
    // The windows close the list in window-list order, so the model at first + i belongs to
    // cases[i].
    const long first = indexOfType(ShareTypeWindow);
    EXPECT_EQ(select->models()[static_cast<size_t>(first)]->image()->name(), "NSIconViewTemplate");
    runThumbnails();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& model = select->models()[static_cast<size_t>(first) + i];
        ASSERT_NE(model->image(), nullptr);
        EXPECT_EQ(model->image()->size(), cases[i].thumbnail) << model->name();
        EXPECT_EQ(item(first + static_cast<long>(i))->shareView()->imageView()->image(), model->image()) << "the item shows it";
    }
    // An empty picture must not lead to a division by zero; it too ends at the minimum of 1 x 1.
    EXPECT_EQ(shareselect::thumbnailSize({ 0, 0 }), (ui::Size { 1, 1 }));
}

TEST_F(ShareSelectListTest, RebuildingOrClosingCancelsThePendingThumbnails)
{
    auto select = open();
    EXPECT_GT(select->pendingCaptureCount(), 0u);
    // Showing the selections again while the window is open rebuilds the list. Had the first
    // list's operations survived, the run would request four pictures instead of two.
    hub->showSelections(0);
    runThumbnails();
    EXPECT_EQ(display->windowImageRequests(), 2u) << "one picture per window of the last list only";
    EXPECT_EQ(select->pendingCaptureCount(), 0u);
    hub->showSelections(0);
    select->close();
    // The count drops on closing itself, before the queue runs; the run that follows shows that no
    // cancelled operation still takes a picture.
    EXPECT_EQ(select->pendingCaptureCount(), 0u);
    runThumbnails();
    EXPECT_EQ(display->windowImageRequests(), 2u) << "closing left nothing to run";
}

TEST_F(ShareSelectListTest, WithoutScreenRecordingEveryPictureIsTheCaptureErrorAndShareExplains)
{
    // Set before opening, since the pictures are chosen while the list is built.
    ui::SystemInfo::shared()->setScreenRecordingPermitted(false);
    auto select = open();
    for (const auto& model : select->models()) {
        if (model->sharingType() != ShareTypeScreen && model->sharingType() != ShareTypeWindow)
            continue;
        // A missing image reads as an empty name, so it fails the comparison with the model's name
        // instead of crashing the test.
        EXPECT_EQ(model->image() ? model->image()->name() : "", "share_getCaptureError") << model->name();
    }
    // Items other than the two windows still have an operation pending, hence the list's length
    // less 2.
    EXPECT_EQ(select->pendingCaptureCount(), select->models().size() - 2) << "the two windows wait for no operation";
    // The first item, a screen, is selected on opening, so this click asks to share it; the alert
    // appears and no call reaches the share service.
    clickView(select->screenShareButton());
    EXPECT_TRUE(unableToRecordScreenShows());
    EXPECT_TRUE(sent().empty());
}

} // namespace
} // namespace confui::test
