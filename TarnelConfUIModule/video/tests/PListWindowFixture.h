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

// The strip's surroundings (ThumbnailScene) on one screen of 1440 x 900,
// and the floating window made for a paged strip manager stand-in whose
// control-bar delegate logs the bar's switches; mixed into a fixture that
// derives from MeetingTest.
class PListWindowScene : protected ThumbnailScene {
protected:
    void setUpScene(sim::SimConfApp& app) override
    {
        ThumbnailScene::setUpScene(app);
        ui::Screen::setScreens({ ui::ScreenDescription { ui::Rect(0, 0, 1440, 900), ui::Screen::kDefaultMenuBarHeight } });
        main().screen = ui::Screen::mainScreen();
        strip->barDelegate = bar;
        window = VPFloatVideoPListWindow::create(ui::Rect(100, 531, 244, 169), strip);
    }
    void tearDownScene() override
    {
        window->cleanUp();
        ThumbnailScene::tearDownScene();
    }

    std::shared_ptr<PListBarDelegate> bar = std::make_shared<PListBarDelegate>();
    std::shared_ptr<PagedStripManager> strip = std::make_shared<PagedStripManager>();
    std::shared_ptr<VPFloatVideoPListWindow> window;
};

// The floating window's own tests.
class PListWindowTest : public MeetingTest, protected PListWindowScene {
protected:
};

} // namespace confui::test
