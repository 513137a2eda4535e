#pragma once

// A fixture for the minimal video panel: the meeting window manager's
// fixture (one 1440 x 900 screen) with its meeting window made, recording
// audio and video managers, and the panel's manager made as the meeting
// window's manager makes it.

#include <memory>

#include "confui/test/MainWindowStandIns.h"
#include "ui/Application.h"
#include "ui/Event.h"
#include "VCommonUI/VMMouseDownCanMoveWindowButton.h"
#include "video/minimal/VMConfSmallVideoContainer.h"
#include "video/minimal/VMConfMiniVideoToolbar.h"
#include "video/minimal/VMConfMiniVideoToolbarController.h"
#include "video/VMConfMinimalVideoMgr.h"
#include "video/minimal/VMConfMinimalVideoWindow.h"

namespace confui::test {

class MinimalVideoTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        main().createConfWindow();
        uiMgr->audio = makeRecorder<RecordingAudioMgr>(journal, "audio");
        uiMgr->video = makeRecorder<RecordingVideoMgr>(journal, "video");
    }
    void TearDown() override
    {
        if (minimal)
            minimal->cleanup();
        minimal = nullptr;
        MainWindowTest::TearDown();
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
            confApp().addUser(id).info().videoStatus.hasSource = 1;
            confApp().video().setHasVideo(id, true);
        }
    }

    std::shared_ptr<VMConfMinimalVideoMgr> minimal;
};

} // namespace confui::test
