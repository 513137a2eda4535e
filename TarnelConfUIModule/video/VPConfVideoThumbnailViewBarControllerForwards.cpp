// What the thumbnail strip's controller passes on to the strip's videos
// manager unchanged; nothing without a manager.
#include "ui/Window.h"
#include "video/VPConfVideoThumbnailViewBarController.h"
#include "video/VPFloatVideoPanel.h"
#include "video/VPUserListVideosMgr.h"

using ThumbBarController = VPConfVideoThumbnailViewBarController;
using StripVideosMgr = VPUserListVideosMgr;

namespace {

// Result and Params come from the member pointer, Args from the values passed. They are separate
// packs because the two can differ: a bool variable passed on deduces as bool&, which would clash
// with a bool parameter in a shared pack. Without a manager the answer is a value-initialized
// Result, so the type must allow that: false for a bool, an empty vector for a list.
template <class Result, class... Params, class... Args>
Result askStripManager(const std::shared_ptr<StripVideosMgr>& mgr, Result (StripVideosMgr::*query)(Params...) const, Args&&... args)
{
    return mgr ? ((*mgr).*query)(std::forward<Args>(args)...) : Result {};
}

// Takes non-const members without a result, whereas askStripManager takes const ones. If the
// manager had two overloads of a name that both fit this form, the deduction would fail and the
// call would need a cast. Default arguments do not work through a member pointer, so each call
// must pass the full list.
template <class... Params, class... Args>
void tellStripManager(const std::shared_ptr<StripVideosMgr>& mgr, void (StripVideosMgr::*command)(Params...), Args&&... args)
{
    if (mgr)
        ((*mgr).*command)(std::forward<Args>(args)...);
}

} // namespace

// Replaces the base class's relayout without calling it; the manager does the whole job.
void ThumbBarController::relayoutUI() { tellStripManager(m_videosMgr, &StripVideosMgr::relayoutUI); }
void ThumbBarController::switch2Sharing(bool sharing, int32_t status) { tellStripManager(m_videosMgr, &StripVideosMgr::switch2Sharing, sharing, status); }
void ThumbBarController::updateFloatVideoUser() { tellStripManager(m_videosMgr, &StripVideosMgr::updateFloatVideoUser); }
// Also used inside the program's own flow: onSwitch2WallView calls it when the wall is left, and
// the video manager after the own video is hidden or shown.
void ThumbBarController::updateVideoUsers() { tellStripManager(m_videosMgr, &StripVideosMgr::updateVideoUsers); }
void ThumbBarController::toggleNoVideoUsers() { tellStripManager(m_videosMgr, &StripVideosMgr::toggleNoVideoUsers); }
void ThumbBarController::cleanSelectedUser() { tellStripManager(m_videosMgr, &StripVideosMgr::cleanSelectedUser); }
void ThumbBarController::windowDidEnterFullScreen() { tellStripManager(m_videosMgr, &StripVideosMgr::windowDidEnterFullScreen); }
void ThumbBarController::windowDidExitFullScreen() { tellStripManager(m_videosMgr, &StripVideosMgr::windowDidExitFullScreen); }
void ThumbBarController::stopShowingVideoList() { tellStripManager(m_videosMgr, &StripVideosMgr::stopShowingVideoList); }
void ThumbBarController::startShowingVideoList() { tellStripManager(m_videosMgr, &StripVideosMgr::startShowingVideoList); }
// False can mean either that the manager says no or that there is no manager; the caller cannot
// tell them apart.
bool ThumbBarController::isVideoItemSelectable() const { return askStripManager(m_videosMgr, &StripVideosMgr::isVideoItemSelectable); }
void ThumbBarController::cancelPinnedVideo() { tellStripManager(m_videosMgr, &StripVideosMgr::cancelPinnedVideo); }
void ThumbBarController::lockThumbnailVideosOnMainWindow() { tellStripManager(m_videosMgr, &StripVideosMgr::lockThumbnailVideosOnMainWindow); }
void ThumbBarController::unlockThumbnailVideosOnMainWindow() { tellStripManager(m_videosMgr, &StripVideosMgr::unlockThumbnailVideosOnMainWindow); }
void ThumbBarController::onSwitchMeeting2ShareOnly(bool shareOnly) { tellStripManager(m_videosMgr, &StripVideosMgr::onSwitchMeeting2ShareOnly, shareOnly); }
void ThumbBarController::onSwitchIsShowedWithSplitView(bool split) { tellStripManager(m_videosMgr, &StripVideosMgr::onSwitchIsShowedWithSplitView, split); }
void ThumbBarController::onSwitchShowVideoWhenSharing(bool showVideo) { tellStripManager(m_videosMgr, &StripVideosMgr::onSwitchShowVideoWhenSharing, showVideo); }
void ThumbBarController::onSharingStopped(bool stopped) { tellStripManager(m_videosMgr, &StripVideosMgr::onSharingStopped, stopped); }
void ThumbBarController::onConfReady() { tellStripManager(m_videosMgr, &StripVideosMgr::onConfReady); }
void ThumbBarController::onSharingOnlyVideoUpdated() { tellStripManager(m_videosMgr, &StripVideosMgr::onSharingOnlyVideoUpdated); }
void ThumbBarController::dockUserListWindow(const ui::Rect& rect) { tellStripManager(m_videosMgr, &StripVideosMgr::dockUserListWindow, rect); }
void ThumbBarController::updateVideoListStatus() { tellStripManager(m_videosMgr, &StripVideosMgr::updateVideoListStatus); }
// The video manager calls this once the new mode is set. No value is passed, so whoever needs the
// mode has to query it.
void ThumbBarController::onSwitchProjectorMode() { tellStripManager(m_videosMgr, &StripVideosMgr::onSwitchProjectorMode); }
void ThumbBarController::destroyAllRenders() { tellStripManager(m_videosMgr, &StripVideosMgr::destroyAllRenders); }
void ThumbBarController::forceUpdateAllVideos() { tellStripManager(m_videosMgr, &StripVideosMgr::forceUpdateAllVideos); }
void ThumbBarController::updateVideoWithId(uint32_t userId, int32_t type) { tellStripManager(m_videosMgr, &StripVideosMgr::updateVideoWithId, userId, type); }
void ThumbBarController::userRaiseHandById(uint32_t userId) { tellStripManager(m_videosMgr, &StripVideosMgr::userRaiseHandById, userId); }
void ThumbBarController::userLowerHandById(uint32_t userId) { tellStripManager(m_videosMgr, &StripVideosMgr::userLowerHandById, userId); }
void ThumbBarController::lowerAllUsersHand() { tellStripManager(m_videosMgr, &StripVideosMgr::lowerAllUsersHand); }
void ThumbBarController::updateKubiStatusWithUserId(uint32_t userId) { tellStripManager(m_videosMgr, &StripVideosMgr::updateKubiStatusWithUserId, userId); }
// Returned by value, so the caller owns the list and may change it; it is empty without a manager.
std::vector<VMRecordBlockInfo> ThumbBarController::getVideosArrayForRecording() const { return askStripManager(m_videosMgr, &StripVideosMgr::getVideosArrayForRecording); }
ui::Size ThumbBarController::getThumbViewCurrentSingleVideoSize() const { return askStripManager(m_videosMgr, &StripVideosMgr::getThumbViewCurrentSingleVideoSize); }
// Handed back as the manager gives it, with no change of coordinates, unlike
// getLastVideoRectInContentView, which converts to the strip's superview.
ui::Rect ThumbBarController::getThumbViewCurrentRect() const { return askStripManager(m_videosMgr, &StripVideosMgr::getThumbViewCurrentRect); }
void ThumbBarController::windowDidMove() { tellStripManager(m_videosMgr, &StripVideosMgr::windowDidMove); }
// The window is passed along as a reference to the caller's pointer, and neither argument is kept
// in this class.
void ThumbBarController::windowWillResize(const std::shared_ptr<ui::Window>& window, ui::Size size) { tellStripManager(m_videosMgr, &StripVideosMgr::windowWillResize, window, size); }
void ThumbBarController::windowDidResize() { tellStripManager(m_videosMgr, &StripVideosMgr::windowDidResize); }
// The manager's method has a different name here and gets no name as an argument, so the speaker
// has to be found on its side.
void ThumbBarController::updateFloatingSpeakerName() { tellStripManager(m_videosMgr, &StripVideosMgr::setActiveSpeakerName); }

void ThumbBarController::onChangeConfWindowSize()
{
    // Goes to the strip view itself and not through the helpers above. stripView gives null both
    // without a manager and when the manager has no strip, so one check covers both cases.
    if (auto strip = stripView())
        strip->resetFrameForWindowMode();
}
