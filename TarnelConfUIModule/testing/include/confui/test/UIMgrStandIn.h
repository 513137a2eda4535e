#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "confui/test/StandIn.h"
#include "core/VPConfUIMgr.h"

namespace confui::test {

// The in-meeting UI manager of tests: a real VPConfUIMgr (on the real
// factory unless given another, observing the meeting's notifications as the
// real one does) in which a test replaces only the operations it is not
// about; everything else is the real thing.
//
//   auto ui = UIMgrStandIn::install();                      // in the shared place
//   ui->swap(&VPConfUIMgr::audioMgr, myAudio);              // hands out myAudio
//   ui->answer(&VPConfUIMgr::isConfReady, true);            // answers YES
//   ui->watch(&VPConfUIMgr::relayoutUI, [&] { steps.push_back("relayoutUI"); }); // in place of the real one
//   ui->watchThrough(&VPConfUIMgr::showUI, [&](bool flag) { shown.push_back(flag); }); // and then the real one
//
// The module's bring-up (MeetingTest::SetUp) creates the meeting's UI on a
// plain manager; takeOver() builds it again, through the loader, on a
// stand-in. A meeting window manager of the test's own goes in through the
// factory: UIMgrFactoryStandIn with createMainUIMgr swapped (see
// UIMgrFactoryStandIn.h).
class UIMgrStandIn final : public StandIn<VPConfUIMgr> {
public:
    using UI = VPConfUIMgr;

    static std::shared_ptr<UIMgrStandIn> create(std::shared_ptr<VPConfUIMgrFactory> factory = nullptr);
    // Made as create() makes it and put in the shared place.
    static std::shared_ptr<UIMgrStandIn> install(std::shared_ptr<VPConfUIMgrFactory> factory = nullptr);
    // In a meeting the module brought up: the UI manager it made is cleaned
    // up as at the meeting's end, and the loader creates the meeting's UI
    // again (createUI) on a stand-in made as create() makes it; without a
    // loader the stand-in is only installed.
    static std::shared_ptr<UIMgrStandIn> takeOver(std::shared_ptr<VPConfUIMgrFactory> factory = nullptr);
    // Empties the shared place, without the clean-up (a test that brought
    // the UI up leaves the meeting for that).
    static void uninstall();

    // Every virtual operation of the UI manager, through the replacements.
    void initUI() override { route(&UI::initUI, [&] { UI::initUI(); }); }
    // The hook of a watched operation may take the operation's parameters or none. With watch the
    // base's relayout does not run at all, so a test that checks the resulting layout takes
    // watchThrough.
    void relayoutUI() override { route(&UI::relayoutUI, [&] { UI::relayoutUI(); }); }
    // Watching cleanUp leaves the base's clean-up undone. A test that just wants to know it was
    // called uses watchThrough, whose hook runs first and so still sees the state from before the
    // clean-up.
    void cleanUp() override { route(&UI::cleanUp, [&] { UI::cleanUp(); }); }
    // A swap here reaches those who ask mainUIMgr(); a pointer the base holds itself stays as it
    // was. That is why a test's own meeting window manager goes in through createMainUIMgr, where
    // both come to the same object.
    std::shared_ptr<VMMainUIMgr> mainUIMgr() const override { return route(&UI::mainUIMgr, [&] { return UI::mainUIMgr(); }); }
    std::shared_ptr<VMAuxUIMgr> auxUIMgr() const override { return route(&UI::auxUIMgr, [&] { return UI::auxUIMgr(); }); }
    std::shared_ptr<VPConfVideoThumbnailViewBarController> thumbnailController() const override { return route(&UI::thumbnailController, [&] { return UI::thumbnailController(); }); }
    std::shared_ptr<VMShareMgr> shareMgr() const override { return route(&UI::shareMgr, [&] { return UI::shareMgr(); }); }
    std::shared_ptr<VMFitBarMgr> fitbarMgr() const override { return route(&UI::fitbarMgr, [&] { return UI::fitbarMgr(); }); }
    // Operations are replaced singly: answering true here does not bring an auxUIMgr() with it. A
    // test of the two-window case sets both, or lets the meeting really get ready on two screens.
    bool isDualMode() const override { return route(&UI::isDualMode, [&] { return UI::isDualMode(); }); }
    // An answered value stands until it is replaced or restored, so it does not follow the
    // meeting: answered true, this stays true even after cleanUp().
    bool isConfReady() const override { return route(&UI::isConfReady, [&] { return UI::isConfReady(); }); }
    bool isThumbViewInWindow() const override { return route(&UI::isThumbViewInWindow, [&] { return UI::isThumbViewInWindow(); }); }
    std::shared_ptr<VMAudioMgr> audioMgr() const override { return route(&UI::audioMgr, [&] { return UI::audioMgr(); }); }
    std::shared_ptr<VMRecordMgr> recordMgr() const override { return route(&UI::recordMgr, [&] { return UI::recordMgr(); }); }
    std::shared_ptr<VMBreakoutSessionMgr> BOMgr() const override { return route(&UI::BOMgr, [&] { return UI::BOMgr(); }); }
    bool isSystemSleep() const override { return route(&UI::isSystemSleep, [&] { return UI::isSystemSleep(); }); }
    // Both flags are bool, so exchanging them in the trailing arguments would still compile and
    // mislead the hook. onStopSharing(true, false) must reach it as leavingMeeting true,
    // leaveSharingOnly false. A hook with just one parameter fits neither accepted form and does
    // not compile.
    void onStopSharing(bool leavingMeeting, bool leaveSharingOnly) override { route(&UI::onStopSharing, [&] { UI::onStopSharing(leavingMeeting, leaveSharingOnly); }, leavingMeeting, leaveSharingOnly); }
    void onFailed2StartSharing() override { route(&UI::onFailed2StartSharing, [&] { UI::onFailed2StartSharing(); }); }
    void cancelSelectingSharing() override { route(&UI::cancelSelectingSharing, [&] { UI::cancelSelectingSharing(); }); }
    void cancelLeavingMeetinAction() override { route(&UI::cancelLeavingMeetinAction, [&] { UI::cancelLeavingMeetinAction(); }); }
    void onSharingSendingStarted() override { route(&UI::onSharingSendingStarted, [&] { UI::onSharingSendingStarted(); }); }
    void onAnotherSharingActived() override { route(&UI::onAnotherSharingActived, [&] { UI::onAnotherSharingActived(); }); }
    void onInitialSharingStopped() override { route(&UI::onInitialSharingStopped, [&] { UI::onInitialSharingStopped(); }); }
    bool isAble2ShowVideosInMeeting() const override { return route(&UI::isAble2ShowVideosInMeeting, [&] { return UI::isAble2ShowVideosInMeeting(); }); }
    std::shared_ptr<VPConfSendingSharingController> sharingSendingController() const override { return route(&UI::sharingSendingController, [&] { return UI::sharingSendingController(); }); }
    std::shared_ptr<VPAlertManager> alertManager() const override { return route(&UI::alertManager, [&] { return UI::alertManager(); }); }
    std::shared_ptr<VPConfChatMgr> chatMgr() const override { return route(&UI::chatMgr, [&] { return UI::chatMgr(); }); }
    std::shared_ptr<VMPinVideoMgr> pinVideoMgr() const override { return route(&UI::pinVideoMgr, [&] { return UI::pinVideoMgr(); }); }
    std::shared_ptr<VMShortcuts> shortCutsMgr() const override { return route(&UI::shortCutsMgr, [&] { return UI::shortCutsMgr(); }); }
    void switchSilentModeUI() override { route(&UI::switchSilentModeUI, [&] { UI::switchSilentModeUI(); }); }
    // The hook gets copies of the two numbers, while the lambda reads this call's own parameters.
    // Under watchThrough a hook can therefore record them but not change what the base is then
    // told.
    void updateVideoWithId(uint32_t userId, int32_t type) override { route(&UI::updateVideoWithId, [&] { UI::updateVideoWithId(userId, type); }, userId, type); }
    void forceUpdateAllVideos() override { route(&UI::forceUpdateAllVideos, [&] { UI::forceUpdateAllVideos(); }); }
    void updateVideoList() override { route(&UI::updateVideoList, [&] { UI::updateVideoList(); }); }
    void toggleMeetingControls() override { route(&UI::toggleMeetingControls, [&] { UI::toggleMeetingControls(); }); }
    void toggleNoVideoUsers() override { route(&UI::toggleNoVideoUsers, [&] { UI::toggleNoVideoUsers(); }); }
    void toggleSpotlightSelf() override { route(&UI::toggleSpotlightSelf, [&] { UI::toggleSpotlightSelf(); }); }
    std::shared_ptr<VMSilentModeHelper> silentModeHelper() const override { return route(&UI::silentModeHelper, [&] { return UI::silentModeHelper(); }); }
    std::shared_ptr<VMUserMeetingPreferences> userMeetingPreferences() const override { return route(&UI::userMeetingPreferences, [&] { return UI::userMeetingPreferences(); }); }
    std::shared_ptr<VMClosedCaptionMgr> closedCaptionMgr() const override { return route(&UI::closedCaptionMgr, [&] { return UI::closedCaptionMgr(); }); }
    std::shared_ptr<VMMeetingDisplayStyle> displayStyle() const override { return route(&UI::displayStyle, [&] { return UI::displayStyle(); }); }
    // An answered manager is handed out for whichever view is asked about. Where the view matters,
    // answerWith receives shareView and can compare it.
    std::shared_ptr<VMAnnotationMgr> getAnnotationMgrWithShareView(const ui::ViewRef& shareView) const override { return route(&UI::getAnnotationMgrWithShareView, [&] { return UI::getAnnotationMgrWithShareView(shareView); }, shareView); }
    // The result is a reference, hence decltype(auto): with the default return type the lambda
    // would return a copy of the vector, and route() a reference to that copy after its end. An
    // answered vector lives inside its replacement, so a reference to it holds until this
    // operation is replaced or restored.
    const std::vector<std::shared_ptr<VMAnnotationMgr>>& annotationMgrArray() const override { return route(&UI::annotationMgrArray, [&]() -> decltype(auto) { return UI::annotationMgrArray(); }); }
    bool isAble2ShowMeetingWindow() const override { return route(&UI::isAble2ShowMeetingWindow, [&] { return UI::isAble2ShowMeetingWindow(); }); }
    std::shared_ptr<VMAttentionTrackMgr> attentionTrackMgr() const override { return route(&UI::attentionTrackMgr, [&] { return UI::attentionTrackMgr(); }); }
    // Swapping silentModeHelper() changes this answer only if the base's version asks for the
    // helper through the virtual call. A test that needs a definite value answers this operation
    // itself.
    bool isInSilentMode() const override { return route(&UI::isInSilentMode, [&] { return UI::isInSilentMode(); }); }
    bool respondsMeetingUIEvents() const override { return route(&UI::respondsMeetingUIEvents, [&] { return UI::respondsMeetingUIEvents(); }); }
    // answer() converts to the result type when it is set, so a plain int 2 is stored and handed
    // out as uint32_t 2.
    uint32_t activeVideoID() const override { return route(&UI::activeVideoID, [&] { return UI::activeVideoID(); }); }
    void thumbnailVideoListVisibleChanged(bool visible) override { route(&UI::thumbnailVideoListVisibleChanged, [&] { UI::thumbnailVideoListVisibleChanged(visible); }, visible); }
    void updateVideoOrShareMode() override { route(&UI::updateVideoOrShareMode, [&] { UI::updateVideoOrShareMode(); }); }
    // The window arrives by reference to the caller's pointer. A hook that keeps it copies the
    // shared_ptr, which also keeps the window alive for as long as the copy exists.
    void windowDidResize(const std::shared_ptr<ui::Window>& window) override { route(&UI::windowDidResize, [&] { UI::windowDidResize(window); }, window); }
    void switchMinimalVideoAction() override { route(&UI::switchMinimalVideoAction, [&] { UI::switchMinimalVideoAction(); }); }
    void switchWallViewAction() override { route(&UI::switchWallViewAction, [&] { UI::switchWallViewAction(); }); }
    // A hook must not replace or restore its own operation while it runs, because route() is
    // calling it inside the map entry that would be destroyed. Changing other operations from a
    // hook is fine: std::map leaves the remaining entries in place.
    void windowDidEnterFullScreen() override { route(&UI::windowDidEnterFullScreen, [&] { UI::windowDidEnterFullScreen(); }); }
    void windowDidExitFullScreen() override { route(&UI::windowDidExitFullScreen, [&] { UI::windowDidExitFullScreen(); }); }
    std::shared_ptr<VPConfVideoMgr> confVideoMgr() const override { return route(&UI::confVideoMgr, [&] { return UI::confVideoMgr(); }); }
    std::shared_ptr<VPConfVideoActiveFrameViewController> getActiveVideoMgr() const override { return route(&UI::getActiveVideoMgr, [&] { return UI::getActiveVideoMgr(); }); }
    uint32_t getFloatSingleVideoID() const override { return route(&UI::getFloatSingleVideoID, [&] { return UI::getFloatSingleVideoID(); }); }
    bool shouldStartShareDirectly() const override { return route(&UI::shouldStartShareDirectly, [&] { return UI::shouldStartShareDirectly(); }); }
    std::shared_ptr<VMCastrelMgr> castrelMgr() const override { return route(&UI::castrelMgr, [&] { return UI::castrelMgr(); }); }
    std::shared_ptr<VMQAUIMgr> qaMgr() const override { return route(&UI::qaMgr, [&] { return UI::qaMgr(); }); }
    std::shared_ptr<VMLiveStreamMgr> liveStreamMgr() const override { return route(&UI::liveStreamMgr, [&] { return UI::liveStreamMgr(); }); }
    std::shared_ptr<VMConfWallViewController> getWallViewController() const override { return route(&UI::getWallViewController, [&] { return UI::getWallViewController(); }); }
    std::shared_ptr<VMCameraControlHelper> cameraRemoteController() const override { return route(&UI::cameraRemoteController, [&] { return UI::cameraRemoteController(); }); }
    std::shared_ptr<VMNotificationCenter> notificationCenter() const override { return route(&UI::notificationCenter, [&] { return UI::notificationCenter(); }); }
    // For showUI(false) under watchThrough, the hook sees false and the base then runs with false.
    // A failed ASSERT in the hook returns from the hook alone, so the base's showUI still follows.
    void showUI(bool flag) override { route(&UI::showUI, [&] { UI::showUI(flag); }, flag); }
    void velaMeetingWillLeave() override { route(&UI::velaMeetingWillLeave, [&] { UI::velaMeetingWillLeave(); }); }
    void destroyAllRenders() override { route(&UI::destroyAllRenders, [&] { UI::destroyAllRenders(); }); }
    bool shouldHideExitingBackgroundWindow() const override { return route(&UI::shouldHideExitingBackgroundWindow, [&] { return UI::shouldHideExitingBackgroundWindow(); }); }
    void onSendingSharingStopped() override { route(&UI::onSendingSharingStopped, [&] { UI::onSendingSharingStopped(); }); }
    void startReceivingShareWithUserId(uint32_t userId) override { route(&UI::startReceivingShareWithUserId, [&] { UI::startReceivingShareWithUserId(userId); }, userId); }
    void startSendingShare() override { route(&UI::startSendingShare, [&] { UI::startSendingShare(); }); }
    // A virtual operation added to the base needs a line like these as well. Without one, watching
    // it still compiles and fills the map, but calls go straight to the base and the hook stays
    // silent.
    void stopSendingShare() override { route(&UI::stopSendingShare, [&] { UI::stopSendingShare(); }); }


private:
    using StandIn<VPConfUIMgr>::StandIn;
};

} // namespace confui::test
