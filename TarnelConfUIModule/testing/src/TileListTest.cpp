#include "confui/test/TileListStandIns.h"

#include "business/IQorConfMgrAPI.h"
#include "business/IQorUser.h"
#include "sim/SimConfApp.h"

namespace confui::test {

void TileMeeting::setUpScene(sim::SimConfApp& app)
{
    // Kept for the share, view-only and order helpers, which therefore need the scene to be set up
    // first.
    m_app = &app;
    bindMeeting(app);
    app.setMyUserId(kMe);
    // The id is set on the conference status too, so code that reads it there also gets kMe.
    app.confStatus().setMyUserId(kMe);
    m_ui = UIMgrStandIn::install();
    m_main = MainUIMgrStandIn::create();
    answerManagers();
    answerQueries();
    answerWindow();
}

// The fixture's references go before the module's bring-down cleans the
// meeting up.
void TileMeeting::tearDownScene()
{
    UIMgrStandIn::uninstall();
    m_main.reset();
    m_ui.reset();
}

void TileMeeting::answerManagers()
{
    // Taking the main part out of the state makes the window manager disappear as well, so callers
    // do not reach window answers that would read a null state.
    m_ui->answerWith(&VPConfUIMgr::mainUIMgr, [this] { return m_state.main ? m_main : nullptr; });
    m_ui->answerWith(&VPConfUIMgr::auxUIMgr, [this] { return m_state.aux; });
    m_ui->answerWith(&VPConfUIMgr::BOMgr, [this] { return m_state.breakout; });
    m_ui->answerWith(&VPConfUIMgr::shareMgr, [this] { return m_state.share; });
    m_ui->answerWith(&VPConfUIMgr::confVideoMgr, [this] { return m_state.video; });
    m_ui->answerWith(&VPConfUIMgr::silentModeHelper, [this] { return m_state.waitingRoom; });
    m_ui->answerWith(&VPConfUIMgr::chatMgr, [this] { return m_state.chat; });
    m_ui->answerWith(&VPConfUIMgr::qaMgr, [this] { return m_state.qa; });
    m_ui->answerWith(&VPConfUIMgr::closedCaptionMgr, [this] { return m_state.captions; });
    m_ui->answerWith(&VPConfUIMgr::fitbarMgr, [this] { return m_state.fitBar; });
    m_ui->answerWith(&VPConfUIMgr::audioMgr, [this] { return m_state.audio; });
    m_ui->answerWith(&VPConfUIMgr::liveStreamMgr, [this] { return m_state.live; });
    m_ui->answerWith(&VPConfUIMgr::recordMgr, [this] { return m_state.record; });
    m_ui->answerWith(&VPConfUIMgr::thumbnailController, [this] { return m_state.thumbnails; });
}

void TileMeeting::answerQueries()
{
    // These answer plain values where answerManagers answers objects; they too are read at the
    // moment of the call.
    m_ui->answerWith(&VPConfUIMgr::isInSilentMode, [this] { return m_state.waiting; });
    m_ui->answerWith(&VPConfUIMgr::activeVideoID, [this] { return m_state.activeVideo; });
    m_ui->answerWith(&VPConfUIMgr::isDualMode, [this] { return m_state.dual; });
    m_ui->answerWith(&VPConfUIMgr::isConfReady, [this] { return m_state.ready; });
    m_ui->answerWith(&VPConfUIMgr::isAble2ShowVideosInMeeting, [this] { return m_state.showsVideos; });
    m_ui->answerWith(&VPConfUIMgr::respondsMeetingUIEvents, [this] { return m_state.respondsEvents; });
}

// The meeting window answers from the state's window part as long as the
// state has one (a test that takes it away also takes the window manager).
void TileMeeting::answerWindow()
{
    // Finds the window part anew at each call instead of holding a reference, so a test may
    // replace it after set-up.
    auto window = [this]() -> TileMainState& { return *m_state.main; };
    m_main->answerWith(&VMMainUIMgr::toolbarController, [window] { return window().toolbar; });
    m_main->answerWith(&VMMainUIMgr::plistMgr, [window] { return window().participants; });
    m_main->answerWith(&VMMainUIMgr::confWindow, [window] { return window().window; });
    m_main->answerWith(&VMMainUIMgr::isFullScreen, [window] { return window().fullScreen; });
    m_main->answerWith(&VMMainUIMgr::isAble2EnterWallViewMode, [window] { return window().galleryAllowed; });
    m_main->answerWith(&VMMainUIMgr::isWallViewMode, [window] { return window().wallView; });
    m_main->answerWith(&VMMainUIMgr::isShowSharingWithSplitView, [window] { return window().splitView; });
    // Counts the calls and flips the mode: from false, two calls leave wallView false and
    // galleryToggles 2 higher.
    m_main->watch(&VMMainUIMgr::toggleWallViewMode, [window] {
        ++window().galleryToggles;
        window().wallView = !window().wallView;
    });
    m_main->watch(&VMMainUIMgr::receiveCGEvent, [window] {
        // A state without an event list simply notes nothing.
        if (window().events)
            window().events->push_back("main");
    });
}

void TileMeeting::sendShare() { m_app->share().setShareStatus(2); }

void TileMeeting::receiveShare() { m_app->share().answers().set(&IQorShareAPI::IsReceivingShare, 1); }

void TileMeeting::setViewOnly() { m_app->answers().set(&IQorConfMgrAPI::IsViewOnly, true); }

void TileMeeting::setOrderLevel(uint32_t userId, uint32_t level)
{
    m_app->user(userId)->answers().set(&IQorUser::GetVideoOrderLevel, level);
}

void TileMeeting::addOthers(uint32_t count)
{
    // Ids start at 2, so addOthers(3) makes participants 2, 3 and 4, and addOthers(0) makes none.
    // A second call begins at 2 again.
    for (uint32_t id = 2; id < 2 + count; ++id)
        participant(id, { sendingVideo });
}

} // namespace confui::test
