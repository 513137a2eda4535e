/*
 * Puts a routing layer between callers of the meeting window manager and the real VMMainUIMgr.
 * Each override hands three things to route: the member pointer that identifies the operation, a
 * lambda that runs the real implementation, and the call's arguments for a replacement to use.
 * Because the operations are virtual, the layer also sees calls that the real manager makes on
 * itself, so one replaced answer can steer real code elsewhere in the class. The replacements are
 * set on the object through the StandIn base, and the overrides keep no state of their own.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "confui/test/StandIn.h"
#include "meetingwindow/VMMainUIMgr.h"

namespace confui::test {

// The meeting window manager of tests: a real VMMainUIMgr on the real
// VMMainUIFactory (unless given another), so that its window and controllers
// are the real ones once initUI ran, in which a test replaces only the
// operations it is not about (see StandIn.h):
//
//   auto main = MainUIMgrStandIn::create();
//   main->answer(&VMMainUIMgr::isFullScreen, true);
//   main->swap(&VMMainUIMgr::confWindow, window);           // a window of the test's own
//   main->answerWith(&VMMainUIMgr::getWallViewInSplitModeRectWithRect, [](const ui::Rect& r) { return r; });
//   main->watch(&VMMainUIMgr::closeChat, [&] { steps.push_back("closeChat"); });
//
// The UI manager hands it out with ui->swap(&VPConfUIMgr::mainUIMgr, main),
// or makes it in initMainUI when its factory hands it out
// (factory->swap(&VPConfUIMgrFactory::createMainUIMgr, main)).
class MainUIMgrStandIn final : public StandIn<VMMainUIMgr> {
public:
    using Main = VMMainUIMgr;

    // The factory matters once initUI runs, because the window and controllers come from it.
    // MainWindowScene passes the one built by WindowTestCreations::makeFactory, so that initUI
    // produces recording controllers. The result is a shared_ptr because the test and the UI
    // manager hold the same object.
    static std::shared_ptr<MainUIMgrStandIn> create(std::shared_ptr<VMMainUIFactory> factory = nullptr);

    // Every virtual operation of the meeting window manager, through the replacements.
    bool isRecievingSharing() const override { return route(&Main::isRecievingSharing, [&] { return Main::isRecievingSharing(); }); }
    // The qualified Main:: call in the lambda switches virtual dispatch off. An unqualified call
    // there would come back to this override and recurse without end. The same holds for the lines
    // below.
    bool isWindowShowingSharing() const override { return route(&Main::isWindowShowingSharing, [&] { return Main::isWindowShowingSharing(); }); }
    // The member pointer and the call inside the lambda must name the same operation. The compiler
    // does not notice a mix-up between two operations of equal signature, and a replacement for
    // one would then act on calls of the other.
    bool isWallViewMode() const override { return route(&Main::isWallViewMode, [&] { return Main::isWallViewMode(); }); }
    // Answering true here also changes the path of real operations that ask isFullScreen through a
    // virtual call, without any window being in full screen. Calls made while the base is being
    // constructed or destroyed do not arrive here, since C++ dispatches those to the base.
    bool isFullScreen() const override { return route(&Main::isFullScreen, [&] { return Main::isFullScreen(); }); }
    void toggleWallViewMode() override { route(&Main::toggleWallViewMode, [&] { Main::toggleWallViewMode(); }); }
    bool isAble2EnterWallViewMode() const override { return route(&Main::isAble2EnterWallViewMode, [&] { return Main::isAble2EnterWallViewMode(); }); }
    // The argument travels twice: the lambda captures it for the real implementation, and it is
    // passed again after the lambda for a replacement. Leaving out the second one would still run
    // the real code correctly but give a replacement nothing to look at.
    void updateAttendeeVideoLayoutMode(bool delayed) override { route(&Main::updateAttendeeVideoLayoutMode, [&] { Main::updateAttendeeVideoLayoutMode(delayed); }, delayed); }
    void saveCurrentWallViewStatusThenExit() override { route(&Main::saveCurrentWallViewStatusThenExit, [&] { Main::saveCurrentWallViewStatusThenExit(); }); }
    void restorePreviousWallViewStatus() override { route(&Main::restorePreviousWallViewStatus, [&] { Main::restorePreviousWallViewStatus(); }); }
    void restorePreviousFullscreenStatus() override { route(&Main::restorePreviousFullscreenStatus, [&] { Main::restorePreviousFullscreenStatus(); }); }
    void windowWillEnterFullScreen() override { route(&Main::windowWillEnterFullScreen, [&] { Main::windowWillEnterFullScreen(); }); }
    void windowDidEnterFullScreen() override { route(&Main::windowDidEnterFullScreen, [&] { Main::windowDidEnterFullScreen(); }); }
    void windowWillExitFullScreen() override { route(&Main::windowWillExitFullScreen, [&] { Main::windowWillExitFullScreen(); }); }
    void windowDidExitFullScreen() override { route(&Main::windowDidExitFullScreen, [&] { Main::windowDidExitFullScreen(); }); }
    void toggleShowVideoWhenSharing() override { route(&Main::toggleShowVideoWhenSharing, [&] { Main::toggleShowVideoWhenSharing(); }); }
    void toolbarDidShowBeforeAnimation() override { route(&Main::toolbarDidShowBeforeAnimation, [&] { Main::toolbarDidShowBeforeAnimation(); }); }
    void toolbarDidShow() override { route(&Main::toolbarDidShow, [&] { Main::toolbarDidShow(); }); }
    void toolbarDidHide() override { route(&Main::toolbarDidHide, [&] { Main::toolbarDidHide(); }); }
    void toolbarHiddenStatusChanged() override { route(&Main::toolbarHiddenStatusChanged, [&] { Main::toolbarHiddenStatusChanged(); }); }
    bool shouldShowSidePanel() const override { return route(&Main::shouldShowSidePanel, [&] { return Main::shouldShowSidePanel(); }); }
    void showSidePanel() override { route(&Main::showSidePanel, [&] { Main::showSidePanel(); }); }
    void hideSidePanel() override { route(&Main::hideSidePanel, [&] { Main::hideSidePanel(); }); }
    // The lambda holds the event by reference, so it must run before this override returns. A
    // replacement that wants to look at the event later has to keep a copy of its own.
    void receiveCGEvent(const ui::Event& event) override { route(&Main::receiveCGEvent, [&] { Main::receiveCGEvent(event); }, event); }
    void openParticipantPanel() override { route(&Main::openParticipantPanel, [&] { Main::openParticipantPanel(); }); }
    void closeParticipantPanel() override { route(&Main::closeParticipantPanel, [&] { Main::closeParticipantPanel(); }); }
    // The chat id is signed, unlike the uint32_t user ids of the sharing operations below. A
    // replacement should take int32_t too, or a negative id would turn into a large positive
    // number.
    void openChatWithChatId(int32_t chatId) override { route(&Main::openChatWithChatId, [&] { Main::openChatWithChatId(chatId); }, chatId); }
    void closeChat() override { route(&Main::closeChat, [&] { Main::closeChat(); }); }
    bool isShowSharingWithSplitView() const override { return route(&Main::isShowSharingWithSplitView, [&] { return Main::isShowSharingWithSplitView(); }); }
    void switchWindowVideo2Sharing(bool toSharing) override { route(&Main::switchWindowVideo2Sharing, [&] { Main::switchWindowVideo2Sharing(toSharing); }, toSharing); }
    void onSendingSharingStoppedOnAuxWindow() override { route(&Main::onSendingSharingStoppedOnAuxWindow, [&] { Main::onSendingSharingStoppedOnAuxWindow(); }); }
    void onVideoUserChanged() override { route(&Main::onVideoUserChanged, [&] { Main::onVideoUserChanged(); }); }
    void onSplitViewDidResizeSubviews() override { route(&Main::onSplitViewDidResizeSubviews, [&] { Main::onSplitViewDidResizeSubviews(); }); }
    void stopCurrentReceivingShare() override { route(&Main::stopCurrentReceivingShare, [&] { Main::stopCurrentReceivingShare(); }); }
    // Starting and stopping are replaced one by one. A test that replaces this operation but
    // leaves stopReceivingShareWithUserId alone still runs the real stop, for a share that the
    // real manager never started.
    void startReceivingShareWithUserId(uint32_t userId) override { route(&Main::startReceivingShareWithUserId, [&] { Main::startReceivingShareWithUserId(userId); }, userId); }
    void try2CloseAnnoToolWindow() override { route(&Main::try2CloseAnnoToolWindow, [&] { Main::try2CloseAnnoToolWindow(); }); }
    void updateWindowTitle() override { route(&Main::updateWindowTitle, [&] { Main::updateWindowTitle(); }); }
    std::string updateAppNamePSO() const override { return route(&Main::updateAppNamePSO, [&] { return Main::updateAppNamePSO(); }); }
    // Both arguments are strings, so swapping them in the lambda or in the trailing list would
    // compile. Keep head before meetingNumber in both places.
    std::string updateVelaStringPSO(const std::string& head, const std::string& meetingNumber) const override { return route(&Main::updateVelaStringPSO, [&] { return Main::updateVelaStringPSO(head, meetingNumber); }, head, meetingNumber); }
    // The lambda result is returned as it is, so a replacement has to supply the complete string
    // and not just the part that depends on participantID.
    std::string updateMeetingIDPSO(const std::string& meetingID, uint32_t participantID) const override { return route(&Main::updateMeetingIDPSO, [&] { return Main::updateMeetingIDPSO(meetingID, participantID); }, meetingID, participantID); }
    std::string updateWindowTitlePSO(const std::string& title) const override { return route(&Main::updateWindowTitlePSO, [&] { return Main::updateWindowTitlePSO(title); }, title); }
    std::shared_ptr<VMFitBar> receiveShareFitBar() const override { return route(&Main::receiveShareFitBar, [&] { return Main::receiveShareFitBar(); }); }
    std::shared_ptr<VMFitBar> receiveAudioFitBar() const override { return route(&Main::receiveAudioFitBar, [&] { return Main::receiveAudioFitBar(); }); }
    std::shared_ptr<VMFitBar> sendingFitBar() const override { return route(&Main::sendingFitBar, [&] { return Main::sendingFitBar(); }); }
    // With the replacement from the class comment, a rect of (0, 0, 1440, 877) comes back
    // unchanged, which takes the real split-mode geometry out of a layout test.
    ui::Rect getWallViewInSplitModeRectWithRect(const ui::Rect& rect) const override { return route(&Main::getWallViewInSplitModeRectWithRect, [&] { return Main::getWallViewInSplitModeRectWithRect(rect); }, rect); }
    void switchSplitViewFromMenu() override { route(&Main::switchSplitViewFromMenu, [&] { Main::switchSplitViewFromMenu(); }); }
    void relayoutUIForAlwaysShowToolBar() override { route(&Main::relayoutUIForAlwaysShowToolBar, [&] { Main::relayoutUIForAlwaysShowToolBar(); }); }
    // The rect is returned by value, so changing the result does not move the window. The same
    // goes for the view rects below, and each of them is replaced separately: a fixed answer here
    // does not make the others agree with it.
    ui::Rect getWindowRect() const override { return route(&Main::getWindowRect, [&] { return Main::getWindowRect(); }); }
    std::shared_ptr<ui::Screen> getWindowScreen() const override { return route(&Main::getWindowScreen, [&] { return Main::getWindowScreen(); }); }
    ui::Rect getMainViewCurrentRect() const override { return route(&Main::getMainViewCurrentRect, [&] { return Main::getMainViewCurrentRect(); }); }
    ui::Rect getWallViewCurrentRect() const override { return route(&Main::getWallViewCurrentRect, [&] { return Main::getWallViewCurrentRect(); }); }
    ui::Rect getActiveViewCurrentRect() const override { return route(&Main::getActiveViewCurrentRect, [&] { return Main::getActiveViewCurrentRect(); }); }
    ui::Rect getSharingViewCurrentRect() const override { return route(&Main::getSharingViewCurrentRect, [&] { return Main::getSharingViewCurrentRect(); }); }
    ui::Rect getInfoViewCurrentRect() const override { return route(&Main::getInfoViewCurrentRect, [&] { return Main::getInfoViewCurrentRect(); }); }
    ui::Rect getQuickStartViewCurrentRect() const override { return route(&Main::getQuickStartViewCurrentRect, [&] { return Main::getQuickStartViewCurrentRect(); }); }
    ui::Rect getToolbarViewCurrentRect() const override { return route(&Main::getToolbarViewCurrentRect, [&] { return Main::getToolbarViewCurrentRect(); }); }
    ui::Rect getTopbarViewCurrentRect() const override { return route(&Main::getTopbarViewCurrentRect, [&] { return Main::getTopbarViewCurrentRect(); }); }
    ui::Rect getButtonContainerViewCurrentRect() const override { return route(&Main::getButtonContainerViewCurrentRect, [&] { return Main::getButtonContainerViewCurrentRect(); }); }
    ui::Rect getNoVideUserButtonRectInMainView() const override { return route(&Main::getNoVideUserButtonRectInMainView, [&] { return Main::getNoVideUserButtonRectInMainView(); }); }
    // A window swapped in here reaches the callers that ask through this accessor. Code in the
    // real manager that reads its own state directly would keep using the window it holds.
    std::shared_ptr<ui::Window> confWindow() const override { return route(&Main::confWindow, [&] { return Main::confWindow(); }); }
    std::shared_ptr<VPConfToolbarController> toolbarController() const override { return route(&Main::toolbarController, [&] { return Main::toolbarController(); }); }
    std::shared_ptr<VPHCWindowController> plistMgr() const override { return route(&Main::plistMgr, [&] { return Main::plistMgr(); }); }
    std::shared_ptr<VMSidePanelMgr> sidePanelMgr() const override { return route(&Main::sidePanelMgr, [&] { return Main::sidePanelMgr(); }); }
    void startSendingShare() override { route(&Main::startSendingShare, [&] { Main::startSendingShare(); }); }
    void stopSendingShare() override { route(&Main::stopSendingShare, [&] { Main::stopSendingShare(); }); }
    void stopReceivingShareWithUserId(uint32_t userId) override { route(&Main::stopReceivingShareWithUserId, [&] { Main::stopReceivingShareWithUserId(userId); }, userId); }
    // A changed signature in VMMainUIMgr fails to compile here because of override, but a newly
    // added virtual operation goes unnoticed. It needs a line of its own in this list, otherwise
    // calls to it run the real code and cannot be replaced.
    void onSharingStopped(bool fromSending) override { route(&Main::onSharingStopped, [&] { Main::onSharingStopped(fromSending); }, fromSending); }


private:
    using StandIn<VMMainUIMgr>::StandIn;
};

} // namespace confui::test
