#include "VCommonUI/VMCaptureHelper.h"

#include <gtest/gtest.h>

#include "ui/Screen.h"
#include "ui/test/UITest.h"
#include "VCommonUI/VMCaptureModel.h"

namespace {

class VMCaptureHelperTest : public ui::test::UITest { };

TEST_F(VMCaptureHelperTest, OneScreenModelPerConfiguredScreenInTheSystemsOrder)
{
    ui::Screen::setScreens({ { ui::Rect(0, 0, 1440, 900), 25, 0, 2, 69733378 }, { ui::Rect(-1920, 0, 1920, 1080), 0, 0, 1, 0 } });
    auto models = VMCaptureHelper::getScreenShots();
    ASSERT_EQ(models.size(), 2u);
    EXPECT_EQ(models[0]->name(), "Screen 1");
    EXPECT_EQ(models[1]->name(), "Screen 2");
    EXPECT_EQ(models[0]->displayID(), 69733378u);
    EXPECT_EQ(models[1]->displayID(), ui::Screen::screens()[1]->displayId()) << "a screen numbered by the system";
    EXPECT_NE(models[1]->displayID(), 0u);
    EXPECT_EQ(models[1]->frame(), ui::Rect(-1920, 0, 1920, 1080));
    EXPECT_EQ(models[1]->order(), 1);
    for (const auto& model : models) {
        EXPECT_EQ(model->modelType(), VMCaptureModel::kModelTypeScreen);
        EXPECT_EQ(model->windowID(), 0u) << "a screen is not a window";
    }
}

} // namespace
