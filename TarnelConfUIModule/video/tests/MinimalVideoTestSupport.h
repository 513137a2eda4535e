#pragma once

// What the minimal video panel's tests share on top of the meeting window
// manager's fixture (one 1440 x 900 screen): its meeting window made,
// recording audio and video managers, and the panel's manager made as the
// meeting window's manager makes it.

#include <memory>

#include "confui/test/MainWindowStandIns.h"
#include "sim/SimConfApp.h"
#include "ui/Application.h"
#include "ui/Event.h"
#include "VCommonUI/VMMouseDownCanMoveWindowButton.h"
#include "video/minimal/VMConfSmallVideoContainer.h"
#include "video/minimal/VMConfMiniVideoToolbar.h"
#include "video/minimal/VMConfMiniVideoToolbarController.h"
#include "video/VMConfMinimalVideoMgr.h"
#include "video/minimal/VMConfMinimalVideoWindow.h"

namespace confui::test {

// The meeting window made, and recording audio and video managers in the UI
// manager's place (for the UI manager stand-in of MainWindowScene).
template <class UIAnswers>
void useRecordingAudioAndVideo(VMMainUIMgr& main, UIAnswers& ui, Journal& journal)
{
    main.createConfWindow();
    ui.audio = makeRecorder<RecordingAudioMgr>(journal, "audio");
    ui.video = makeRecorder<RecordingVideoMgr>(journal, "video");
}

// The minimal video panel, made as the meeting window's manager makes it on
// first use, and participants whose video it can show; mixed into a fixture
// beside MeetingTest and MainWindowScene (after which it is set up and
// before which it is torn down).
class MinimalVideoScene : public MeetingScene {
protected:
    void setUpScene(sim::SimConfApp& meeting) override { app = &meeting; }
    void tearDownScene() override
    {
        if (minimal)
            minimal->cleanup();
        minimal = nullptr;
        app = nullptr;
    }

    VMConfMinimalVideoMgr& panel()
    {
        if (!minimal)
            minimal = VMConfMinimalVideoMgr::create();
        return *minimal;
    }
    std::shared_ptr<VMConfMiniVideoToolbar> strip() { return panel().miniToolbar()->toolbarView(); }
    bool buttonHidden(long tag) { return strip()->buttonWithTag(tag)->isHidden(); }
    // The pointer moves to `point` on the screen.
    static void movePointerTo(ui::Point point)
    {
        ui::Application::sharedApplication()->sendEvent(ui::Event::mouseEvent(ui::EventType::MouseMoved, point));
    }

    // Participants whose video the panel can show.
    static constexpr uint32_t kAnn = 16779264;
    static constexpr uint32_t kBob = 16780288;
    static constexpr uint32_t kCid = 16781312;
    void addVideoUsers()
    {
        for (uint32_t id : { kAnn, kBob, kCid }) {
            app->addUser(id).info().videoStatus.hasSource = 1;
            app->video().setHasVideo(id, true);
        }
    }

    std::shared_ptr<VMConfMinimalVideoMgr> minimal;
    sim::SimConfApp* app { nullptr };
};

} // namespace confui::test
