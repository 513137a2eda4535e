/*
 * Checks how screens and windows are turned into capture models, with a fake display backend in
 * place of the window server. A test first loads screens, windows or images into the fakes, then
 * calls VMCaptureHelper's static functions and compares the results. Screen models come from
 * ui::Screen, window models and shots from the backend, and the recording permission from
 * ui::SystemInfo. The backend is installed through a static setter, so the fixture puts it in
 * place before a test and removes it afterwards.
 */
#include "VCommonUI/VMCaptureHelper.h"

#include <gtest/gtest.h>

#include "devices/DisplayServices.h"
#include "devices/test/FakeDisplayBackend.h"
#include "ui/Image.h"
#include "ui/Screen.h"
#include "ui/SystemInfo.h"
#include "ui/test/UITest.h"
#include "VCommonUI/VMCaptureModel.h"

namespace {

class VMCaptureHelperTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        ui::test::UITest::SetUp();
        devices::DisplayBackend::setBackendForTesting(backend);
    }
    void TearDown() override
    {
        devices::DisplayBackend::setBackendForTesting(nullptr);
        ui::test::UITest::TearDown();
    }
    // Builds an on-screen window with fixed bounds. The owner's process ID is derived from the
    // number, so window 11 belongs to process 1011.
    static devices::WindowDescription window(uint32_t number, std::string owner, std::string name, int32_t layer, double alpha)
    {
        devices::WindowDescription description;
        description.number = number;
        description.ownerPID = static_cast<int32_t>(number) + 1000;
        description.ownerName = std::move(owner);
        description.name = std::move(name);
        description.bounds = ui::Rect(10, 20, 300, 200);
        description.isOnscreen = true;
        description.layer = layer;
        description.alpha = alpha;
        return description;
    }
    std::shared_ptr<devices::test::FakeDisplayBackend> backend { std::make_shared<devices::test::FakeDisplayBackend>() };
};

TEST_F(VMCaptureHelperTest, OneScreenModelPerConfiguredScreenInTheSystemsOrder)
{
    // The last value of each entry is the display ID. The second screen gives 0 and must still
    // come out with a nonzero ID, the same one ui::Screen reports.
    ui::Screen::setScreens({ { ui::Rect(0, 0, 1440, 900), 25, 0, 2, 69733378 }, { ui::Rect(-1920, 0, 1920, 1080), 0, 0, 1, 0 } });
    auto models = VMCaptureHelper::getScreenShots();
    ASSERT_EQ(models.size(), 2u);
    EXPECT_EQ(models[0]->name(), "Screen 1");
    EXPECT_EQ(models[1]->name(), "Screen 2");
    EXPECT_EQ(models[0]->displayID(), 69733378u);
    EXPECT_EQ(models[1]->displayID(), ui::Screen::screens()[1]->displayId()) << "a screen numbered by the system";
    EXPECT_NE(models[1]->displayID(), 0u);
    EXPECT_EQ(models[1]->frame(), ui::Rect(-1920, 0, 1920, 1080));
    // The order counts from 0 while the names count from 1, so "Screen 2" has order 1.
    EXPECT_EQ(models[1]->order(), 1);
    for (const auto& model : models) {
        EXPECT_EQ(model->modelType(), VMCaptureModel::kModelTypeScreen);
        EXPECT_EQ(model->windowID(), 0u) << "a screen is not a window";
    }
}

TEST_F(VMCaptureHelperTest, WindowModelsCarryWhatTheWindowServerTells)
{
    auto offscreen = window(12, "Mail", "Inbox", 0, 1.0);
    // The helper marks windows as on screen, so this one is changed by hand to give the on-screen
    // option something to leave out.
    offscreen.isOnscreen = false;
    backend->setWindows({ window(10, "Notes", "", 0, 1.0), window(11, "Editor", "draft.txt", 3, 0.5), offscreen });
    auto models = VMCaptureHelper::getWindowInfo(devices::kWindowListOptionOnScreenOnly | devices::kWindowListExcludeDesktopElements);
    ASSERT_EQ(models.size(), 2u) << "the off-screen window is left out";
    EXPECT_EQ(models[0]->name(), "Notes") << "a window without a name goes by its owner's";
    EXPECT_EQ(models[1]->name(), "draft.txt");
    EXPECT_EQ(models[1]->appName(), "Editor");
    EXPECT_EQ(models[1]->windowName(), "draft.txt");
    EXPECT_EQ(models[1]->windowID(), 11u);
    EXPECT_EQ(models[1]->PID(), 1011);
    EXPECT_EQ(models[1]->level(), 3);
    EXPECT_DOUBLE_EQ(models[1]->alphaValue(), 0.5);
    EXPECT_EQ(models[1]->frame(), ui::Rect(10, 20, 300, 200));
    EXPECT_EQ(models[1]->modelType(), VMCaptureModel::kModelTypeWindow);
    EXPECT_EQ(models[1]->displayID(), 0u);
}

TEST_F(VMCaptureHelperTest, AWindowShotComesFromTheWindowServerAndThePermissionFromTheSystem)
{
    auto picture = ui::Image::imageWithSize(ui::Size { 64, 48 });
    backend->setWindowImage(10, picture);
    EXPECT_EQ(VMCaptureHelper::getWindowShot(10), picture);
    // No image was stored for window 77, so the shot is null and callers have to check for that.
    EXPECT_EQ(VMCaptureHelper::getWindowShot(77), nullptr);
    EXPECT_TRUE(VMCaptureHelper::isScreenRecordingOn());
    ui::SystemInfo::shared()->setScreenRecordingPermitted(false);
    EXPECT_FALSE(VMCaptureHelper::isScreenRecordingOn());
}

} // namespace
