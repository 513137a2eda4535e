#pragma once

// A floating video window that notes what its own views ask of it, on the
// window's real grip sizing, and a screen of 1440 x 900 for it to live on.

#include <memory>
#include <string>
#include <vector>

#include "ThumbnailStandIns.h"
#include "ui/Event.h"
#include "ui/Screen.h"
#include "video/floating/VPFloatVideoPListWindow.h"

namespace confui::test {

struct NotingFloatWindow final : VPFloatVideoPListWindow {
    explicit NotingFloatWindow(const ui::Rect& frame) : VPFloatVideoPListWindow(frame, 0) { }

    std::vector<std::string> calls;
    ui::Size listSizeVertical { 164, 520 };
    ui::Size listSizeHorizontal { 700, 128 };

    void mouseDown(const ui::Event&) override { calls.push_back("mouseDown"); }
    void mouseDragged(const ui::Event&) override { calls.push_back("mouseDragged"); }
    void mouseUp(const ui::Event&) override { calls.push_back("mouseUp"); }
    void onmouseEntered() override { calls.push_back("entered"); }
    void onmouseExited() override { calls.push_back("exited"); }
    void stopDragging() override { calls.push_back("stopDragging"); }
    void showDraggingArea(bool show) override { calls.push_back(show ? "showGrip" : "hideGrip"); }
    ui::Size getPListViewSize(bool vertical) const override { return vertical ? listSizeVertical : listSizeHorizontal; }
};

// The strip's surroundings (ThumbnailScene) on one screen of 1440 x 900,
// the meeting window on it; mixed into a fixture that derives from
// MeetingTest and names `using FloatingWindowScene::makeWindow;`.
class FloatingWindowScene : protected ThumbnailScene {
protected:
    void setUpScene(sim::SimConfApp& app) override
    {
        ThumbnailScene::setUpScene(app);
        ui::Screen::setScreens({ ui::ScreenDescription { ui::Rect(0, 0, 1440, 900), ui::Screen::kDefaultMenuBarHeight } });
        main().screen = ui::Screen::mainScreen();
    }
    void tearDownScene() override { ThumbnailScene::tearDownScene(); }

    static std::shared_ptr<NotingFloatWindow> makeWindow(const ui::Rect& frame)
    {
        return std::make_shared<NotingFloatWindow>(frame);
    }

    static ui::EventRef mouse(ui::EventType type, ui::Point inWindow) { return ui::Event::mouseEvent(type, inWindow); }
};

} // namespace confui::test
