#pragma once

// The floating video window made on a 1440 x 900 screen for a strip manager
// stand-in, with a control-bar delegate that logs the bar's switches.

#include <memory>
#include <string>
#include <vector>

#include "ThumbnailStandIns.h"
#include "ui/Screen.h"
#include "video/floating/VMFloatingVideoMgr.h"
#include "video/floating/VPFloatVideoPListWindow.h"

namespace confui::test {

struct PListBarDelegate final : VMFloatingVideoMgr {
    std::vector<std::string> log;
    void onFloatingToggleMinimize() override { log.push_back("minimize"); }
    void onFloatingToggleSingleSmall() override { log.push_back("small"); }
    void onFloatingToggleSingleLarge() override { log.push_back("large"); }
    void onFloatingToggleUserList() override { log.push_back("list"); }
};

class PListWindowTest : public ThumbnailTest {
protected:
    void SetUp() override
    {
        ThumbnailTest::SetUp();
        ui::Screen::setScreens({ ui::ScreenDescription { ui::Rect(0, 0, 1440, 900), ui::Screen::kDefaultMenuBarHeight } });
        main().screen = ui::Screen::mainScreen();
        strip->barDelegate = bar;
        window = VPFloatVideoPListWindow::create(ui::Rect(100, 531, 244, 169), strip);
    }
    void TearDown() override
    {
        window->cleanUp();
        ThumbnailTest::TearDown();
    }

    std::shared_ptr<PListBarDelegate> bar = std::make_shared<PListBarDelegate>();
    std::shared_ptr<PagedStripManager> strip = std::make_shared<PagedStripManager>();
    std::shared_ptr<VPFloatVideoPListWindow> window;
};

} // namespace confui::test
