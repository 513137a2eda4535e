#pragma once

// The ready meeting on one 1440 x 900 screen with the strip the module made:
// the thumbnail controller, its videos manager, the floating video manager
// and the floating window with its own views, as the running client has
// them.

#include <memory>

#include "confui/test/LiveMeetingTestSupport.h"
#include "sim/SimMeetingRoster.h"
#include "sim/SimShare.h"
#include "ui/Event.h"
#include "video/VPConfVideoThumbnailViewBarController.h"
#include "video/VPUserListVideosMgr.h"
#include "video/floating/VMFloatingVideoMgr.h"
#include "video/floating/VPFloatVideoPListWindow.h"

namespace confui::test {

class LiveStripTest : public LiveMeetingTest {
protected:
    // The conference's status event that lets video start.
    static constexpr uint32_t kConfStatusAutoStartVideo = 7;

    void SetUp() override
    {
        LiveMeetingTest::SetUp();
        if (HasFatalFailure())
            return;
        readyMeeting();
        if (HasFatalFailure())
            return;
        showSpeakerView();
    }
    // The meeting gets ready on one 1440 x 900 screen; a fixture may have it
    // ready on two.
    virtual void readyMeeting()
    {
        useScreenHeight(900);
        makeReady();
    }
    // The conference says that video may start, as it does after joining:
    // the meeting window shows the speaker view.
    void showSpeakerView()
    {
        ASSERT_TRUE(layer().raiseConfStatus(kConfStatusAutoStartVideo, 0));
        advance(1.0);
        ASSERT_TRUE(main().isWindowShowingActiveVideo());
    }

    static VPConfVideoThumbnailViewBarController& thumbnails()
    {
        auto controller = managers::thumbnailController();
        EXPECT_NE(controller, nullptr) << "the meeting has no thumbnail controller";
        return *controller;
    }
    static VPUserListVideosMgr& strip()
    {
        auto videos = thumbnails().videosMgr();
        EXPECT_NE(videos, nullptr) << "the thumbnail controller has no videos manager";
        return *videos;
    }
    static VMFloatingVideoMgr& floating()
    {
        auto manager = strip().floatingVideoMgr();
        EXPECT_NE(manager, nullptr) << "the strip has no floating video manager";
        return *manager;
    }
    // The meeting's floating video window, placed at `frame`.
    static std::shared_ptr<VPFloatVideoPListWindow> floatingWindow(const ui::Rect& frame)
    {
        auto window = floating().floatingVideoWindow();
        EXPECT_NE(window, nullptr) << "the floating video manager has no window";
        if (window)
            window->setFrame(frame, false);
        return window;
    }

    // The conference says whether the local user's share is being sent, and
    // a second runs what follows.
    void userShares(bool sending = true)
    {
        confApp().share().setShareStatus(sending ? 2 : 0);
        advance(1.0);
    }
    // A participant speaks, and a second runs what follows.
    void speaks(uint32_t userId)
    {
        ASSERT_TRUE(sim::SimMeetingRoster::activeSpeaker(layer(), userId));
        advance(1.0);
    }

    static ui::EventRef mouse(ui::EventType type, ui::Point inWindow) { return ui::Event::mouseEvent(type, inWindow); }
};

// The meeting's floating window, placed at (100, 531) in its small size.
class LiveFloatingWindowTest : public LiveStripTest {
protected:
    void SetUp() override
    {
        LiveStripTest::SetUp();
        if (HasFatalFailure())
            return;
        window = floatingWindow(ui::Rect(100, 531, 244, 169));
        ASSERT_NE(window, nullptr);
    }

    std::shared_ptr<VPFloatVideoPListWindow> window;
};

} // namespace confui::test
