/*
 * Simulates video control and video preferences without real cameras or streams: calls are logged,
 * then answered from fields that setters or earlier calls filled. Calls that take a view keep a
 * ViewState under the view's pointer, and those that change what is visible end in repaint, which
 * puts a SimVideoFrame into the view or takes it out. Pins and the active speaker meet in
 * m_activeUsers, which LockUser, LockUserFor2ndScreen and speakerChanged update together. Calls
 * with no field behind them go through logAndAnswer and take their answer from m_answers.
 */
#include "sim/SimVideo.h"

#include "business/StatisticRecords.h"

#include <algorithm>

#include "sim/SimVideoFrame.h"
#include "ui/View.h"

namespace sim {

namespace {

// What the video answers from its own state.
const OwnAnswers& simVideoOwnAnswers()
{
    // Built on the first call and then shared by later SimVideo objects; C++ initialises a
    // function-local static once, even with several threads. An answeredByField entry names the
    // call that changes the answer, such as LockUser for IsUserLocked, while an answeredByCall
    // entry has no such text. The methods below that use logAndAnswer are not listed here. A
    // method that starts or stops answering from a field needs its entry changed too.
    static const OwnAnswers table("video", {
        answeredByField<&IQorVideoControlAPI::GetStatisticInfo>("setStatisticRecord(...)"),
        answeredByField<&IQorVideoControlAPI::GetUserStreamInfo>("setUserStreamRecord(...)"),
        answeredByField<&IQorVideoControlAPI::GetSystemInfo>("setSystemInfoRecord(...)"),
        answeredByField<&IQorVideoControlAPI::GetProcessorDescription>("setProcessorDescription(...)"),
        answeredByField<&IQorVideoControlAPI::IsUserLocked>("LockUser(...)"),
        answeredByField<&IQorVideoControlAPI::IsUserLockedFor2ndScreen>("LockUserFor2ndScreen(...)"),
        answeredByField<&IQorVideoControlAPI::HasLockedUser>("LockUser(...)"),
        answeredByField<&IQorVideoControlAPI::GetSelectedUser>("LockUser(...)"),
        answeredByField<&IQorVideoControlAPI::IsLeadMode>("setLeadMode(...)"),
        answeredByField<&IQorVideoControlAPI::IsSpotlightVideo>("SpotlightVideo(...)"),
        answeredByField<&IQorVideoControlAPI::GetCameraList>("setCameras(...)"),
        answeredByField<&IQorVideoControlAPI::GetCameraCount>("setCameras(...)"),
        answeredByField<&IQorVideoControlAPI::GetCameraControlState>("setCameraControlState(...)"),
        answeredByField<&IQorVideoControlAPI::CheckVideoPerformance>("setPerformance(...)"),
        answeredByField<&IQorVideoControlAPI::CanShow49WallView>("setCanShow49WallView(...)"),
        answeredByField<&IQorVideoControlAPI::HasVideo>("setHasVideo(...)"),
        answeredByField<&IQorVideoControlAPI::GetViewPortType>("setViewPortType(...)"),
        answeredByField<&IQorVideoControlAPI::StartMyVideo>("setStartMyVideoFails(...)"),
        answeredByField<&IQorVideoControlAPI::GetActiveUserOfMainWindow>("activeUsers().mainWindow"),
        answeredByField<&IQorVideoControlAPI::GetActiveUserOf2ndScreen>("activeUsers().secondScreen"),
        answeredByField<&IQorVideoControlAPI::GetActiveVideoUser>("activeUsers().activeVideo"),
        answeredByField<&IQorVideoControlAPI::IsCameraInControl>("setCameraInControl(...)"),
        answeredByCall<&IQorVideoControlAPI::LockUser>(),
        answeredByCall<&IQorVideoControlAPI::LockUserFor2ndScreen>(),
        answeredByCall<&IQorVideoControlAPI::SpotlightVideo>(),
        answeredByCall<&IQorVideoControlAPI::IsSameVideoSource>(),
        answeredByCall<&IQorVideoControlAPI::ShowActiveUserVideo>(),
        answeredByCall<&IQorVideoControlAPI::ShowTileUserVideo>(),
        answeredByCall<&IQorVideoControlAPI::HideVideo>(),
        answeredByCall<&IQorVideoControlAPI::StartPreview>(),
        answeredByCall<&IQorVideoControlAPI::StopPreview>(),
        answeredByCall<&IQorVideoControlAPI::AddPicture>(),
        answeredByCall<&IQorVideoControlAPI::RemovePicture>(),
        answeredByCall<&IQorVideoControlAPI::RedrawVideo>(),
        answeredByCall<&IQorVideoControlAPI::NotifyRenderSizeChanged>(),
        answeredByCall<&IQorVideoControlAPI::SetAspectMode>(),
        answeredByCall<&IQorVideoControlAPI::DestroyRender>(),
        answeredByCall<&IQorVideoControlAPI::StopMyVideo>(),
        answeredByCall<&IQorVideoControlAPI::NotifyCameraListChanged>(),
        answeredByCall<&IQorVideoControlAPI::SendCameraControlCommand>(),
        answeredByCall<&IQorVideoControlAPI::SelectCamera>(),
        answeredByCall<&IQorVideoControlAPI::StartRenderCamera>(),
        answeredByCall<&IQorVideoControlAPI::StopRenderCamera>(),
        answeredByCall<&IQorVideoControlAPI::PrepareRenderResize>(),
        answeredByField<&IQorVideoPreferenceAPI::IsHideNoVideoUsers>("setHideNoVideoUsers(...)"),
        answeredByField<&IQorVideoPreferenceAPI::IsHideSelfView>("setHideSelfView(...)"),
        answeredByField<&IQorVideoPreferenceAPI::IsMyVideoSpotlighted>("setMyVideoSpotlighted(...)"),
        answeredByField<&IQorVideoPreferenceAPI::IsShowVideoAsGallery>("setShowVideoAsGallery(...)"),
        answeredByField<&IQorVideoPreferenceAPI::IsTurnOffVideoWhenJoin>("setTurnOffVideoWhenJoin(...)"),
        answeredByCall<&IQorVideoPreferenceAPI::SetHideNoVideoUsers>(),
        answeredByCall<&IQorVideoPreferenceAPI::SetHideSelfView>(),
        answeredByCall<&IQorVideoPreferenceAPI::SetShowVideoAsGallery>(),
        answeredByCall<&IQorVideoPreferenceAPI::SetTurnOffVideoWhenJoin>(),
        answeredByField<&IQorVideoControlAPI::GetCurrentCameraID>("SelectCameraDevice(...)"),
        answeredByField<&IQorVideoControlAPI::GetCaptureRatio>("setCaptureRatio(...)"),
        answeredByField<&IQorVideoControlAPI::GetVideoScale>("SetVideoScale(...)"),
        answeredByField<&IQorVideoControlAPI::GetVirtualBkgndSetting>("SetVirtualBkgndSetting(...)"),
        answeredByField<&IQorVideoControlAPI::IsVirtualBkgndOn>("EnableVirtualBkgnd(...)"),
        answeredByField<&IQorVideoControlAPI::GetVideoVirtualBkMgr>("setHasImageMgr(...)"),
        answeredByCall<&IQorVideoControlAPI::EnableVirtualBkgnd>(),
        answeredByField<&IQorVideoControlAPI::ApplyVirtualBkgndWithDetectedColor>("setVirtualBkgndFails(...)"),
        answeredByField<&IQorVideoControlAPI::ApplyVirtualBkgndWithPickedColor>("setVirtualBkgndFails(...)"),
        answeredByField<&IQorVideoControlAPI::PickVirtualBkgndColor>("setPickableColor(...)"),
        answeredByCall<&IQorVideoControlAPI::SelectCameraDevice>(),
        answeredByCall<&IQorVideoControlAPI::RecheckDefaultCamera>(),
        answeredByCall<&IQorVideoControlAPI::SetMirrorMode>(),
        answeredByCall<&IQorVideoControlAPI::SetVideoScale>(),
        answeredByCall<&IQorVideoControlAPI::SetVirtualBkgndSetting>(),
        answeredByField<&IQorVideoPreferenceAPI::GetHDVideo>("setHDVideo(...)"),
        answeredByField<&IQorVideoPreferenceAPI::IsCaptureOriginalRatio>("setCaptureOriginalRatio(...)"),
        answeredByField<&IQorVideoPreferenceAPI::IsFaceBeautyOn>("SetFaceBeauty(...)"),
        answeredByCall<&IQorVideoPreferenceAPI::SetHDVideo>(),
        answeredByCall<&IQorVideoPreferenceAPI::SetMyVideoSpotlighted>(),
        answeredByCall<&IQorVideoPreferenceAPI::SetCaptureOriginalRatio>(),
        answeredByCall<&IQorVideoPreferenceAPI::SetFaceBeauty>(),
    });
    return table;
}

} // namespace

// The image manager gets the same log, so its calls and the video's land in one record, in the
// order they were made.
SimVideo::SimVideo(CallLog& log)
    : m_recorder(log)
    , m_answers(simVideoOwnAnswers())
    , m_imageMgr(log)
{
}

// Pins --------------------------------------------------------------------------

bool SimVideo::IsUserLocked(uint32_t userId)
{
    m_recorder.log<&IQorVideoControlAPI::IsUserLocked>(userId);
    // 0 means no pin, so without the first test IsUserLocked(0) would be true for an unpinned
    // window.
    return userId != 0 && m_pinnedMain == userId;
}

bool SimVideo::IsUserLockedFor2ndScreen(uint32_t userId)
{
    m_recorder.log<&IQorVideoControlAPI::IsUserLockedFor2ndScreen>(userId);
    // The second screen has a pin of its own: LockUser(1, 7) does not make this true for user 7.
    // Id 0 is ruled out for the same reason as in IsUserLocked.
    return userId != 0 && m_pinnedSecond == userId;
}

bool SimVideo::HasLockedUser()
{
    m_recorder.log<&IQorVideoControlAPI::HasLockedUser>();
    // Looks at the main window alone; a pin on the second screen does not change the answer.
    return m_pinnedMain != 0;
}

// A pin replaces the window's pin; (0, any id) unpins the window. A pinned
// user is the window's active video; unpinned, the active speaker is again.
int SimVideo::LockUser(int32_t lock, uint32_t userId)
{
    m_recorder.log<&IQorVideoControlAPI::LockUser>(lock, userId);
    // Any nonzero lock pins. Pinning user 0 has the same effect as unpinning, since 0 is the value
    // for no pin.
    m_pinnedMain = lock ? userId : 0;
    // The pin is stored first because activeAfterPin needs the new value. With activeVideo 5,
    // LockUser(1, 7) makes mainWindow 7 and LockUser(0, 7) brings back 5.
    m_activeUsers.mainWindow = activeAfterPin(m_pinnedMain, m_activeUsers.mainWindow);
    return 0;
}

// Takes the same steps as LockUser on the second screen's own pair of fields, so the two windows
// can be pinned to different users.
int SimVideo::LockUserFor2ndScreen(int32_t lock, uint32_t userId)
{
    m_recorder.log<&IQorVideoControlAPI::LockUserFor2ndScreen>(lock, userId);
    m_pinnedSecond = lock ? userId : 0;
    m_activeUsers.secondScreen = activeAfterPin(m_pinnedSecond, m_activeUsers.secondScreen);
    return 0;
}

// A window without a pin shows the active speaker, when one spoke.
uint32_t SimVideo::activeAfterPin(uint32_t pinned, uint32_t shown) const
{
    if (pinned)
        return pinned;
    // While activeVideo is still 0, an unpinned window keeps the user it had: LockUser(1, 7)
    // followed by LockUser(0, 7) leaves 7 in the window.
    return m_activeUsers.activeVideo ? m_activeUsers.activeVideo : shown;
}

// Stores the speaker even when both windows are pinned, so that a later unpin can fall back to
// that user. With the main window pinned to 7 and the second unpinned, speakerChanged(9) sets
// activeVideo and secondScreen to 9 and leaves mainWindow at 7.
void SimVideo::speakerChanged(uint32_t userId)
{
    m_activeUsers.activeVideo = userId;
    if (!m_pinnedMain)
        m_activeUsers.mainWindow = userId;
    if (!m_pinnedSecond)
        m_activeUsers.secondScreen = userId;
}

uint32_t SimVideo::GetSelectedUser(int32_t& selectedUser)
{
    m_recorder.log<&IQorVideoControlAPI::GetSelectedUser>();
    // Without a pin the output is 1 while the return value is 0, so it is the return value that
    // tells an unpinned window from one pinned to user 1. With a pin on 7 both are 7.
    selectedUser = 1;
    if (m_pinnedMain != 0)
        selectedUser = static_cast<int32_t>(m_pinnedMain);
    return m_pinnedMain;
}

uint32_t SimVideo::GetSelectedUserFor2ndScreen(int32_t& selectedUser)
{
    // Set here because logAndAnswer is not given the output and yields just the return value.
    // m_pinnedSecond is not consulted.
    selectedUser = 1;
    return logAndAnswer<&IQorVideoControlAPI::GetSelectedUserFor2ndScreen>(m_recorder, m_answers);
}

// The answer comes from m_answers and not from m_activeUsers, so LockUser and speakerChanged have
// no effect on it.
uint32_t SimVideo::GetActiveUserId()
{
    return logAndAnswer<&IQorVideoControlAPI::GetActiveUserId>(m_recorder, m_answers);
}

uint32_t SimVideo::GetActiveVideoID(int32_t kind)
{
    // The kind is handed on to logAndAnswer with the call. GetActiveVideoUser is a separate
    // question, answered from m_activeUsers.
    return logAndAnswer<&IQorVideoControlAPI::GetActiveVideoID>(m_recorder, m_answers, kind);
}

// Spotlight -----------------------------------------------------------------------

bool SimVideo::IsLeadMode()
{
    m_recorder.log<&IQorVideoControlAPI::IsLeadMode>();
    return m_leadMode;
}

bool SimVideo::IsSpotlightVideo(uint32_t userId)
{
    m_recorder.log<&IQorVideoControlAPI::IsSpotlightVideo>(userId);
    return m_spotlighted.contains(userId);
}

// Adds the user without removing earlier ones, so several users can be spotlighted at once.
// Removing a user who is not spotlighted changes nothing, and the result is 0 in either case. Pins
// and the active speaker stay as they are.
int SimVideo::SpotlightVideo(int32_t spotlight, uint32_t userId)
{
    m_recorder.log<&IQorVideoControlAPI::SpotlightVideo>(spotlight, userId);
    if (spotlight)
        m_spotlighted.insert(userId);
    else
        m_spotlighted.erase(userId);
    return 0;
}

// Cameras -------------------------------------------------------------------------

int32_t SimVideo::GetCameraList(std::vector<QorDeviceInfo_s>& cameras)
{
    m_recorder.log<&IQorVideoControlAPI::GetCameraList>();
    // Replaces what the caller's vector held instead of appending to it. The returned count
    // matches GetCameraCount as long as m_cameras stays the same.
    cameras = m_cameras;
    return static_cast<int32_t>(cameras.size());
}

int32_t SimVideo::GetCameraControlState(uint32_t userId)
{
    m_recorder.log<&IQorVideoControlAPI::GetCameraControlState>(userId);
    // Looked up with find so that a question about an unknown user does not add an entry. Such a
    // user gets 0, just like one whose stored state is 0.
    const auto found = m_cameraControl.find(userId);
    return found == m_cameraControl.end() ? 0 : found->second;
}

// Preferences ---------------------------------------------------------------------

bool SimVideo::IsHideNoVideoUsers()
{
    m_recorder.log<&IQorVideoPreferenceAPI::IsHideNoVideoUsers>();
    return m_hideNoVideoUsers;
}

// Like the other preference setters in this group, it stores the flag and returns 0 without
// repainting, so views that already show a video keep it.
int SimVideo::SetHideNoVideoUsers(bool hide)
{
    m_recorder.log<&IQorVideoPreferenceAPI::SetHideNoVideoUsers>(hide);
    m_hideNoVideoUsers = hide;
    return 0;
}

bool SimVideo::IsHideSelfView()
{
    m_recorder.log<&IQorVideoPreferenceAPI::IsHideSelfView>();
    return m_hideSelfView;
}

// Reads a flag of its own and not m_spotlighted: a SpotlightVideo call does not change this
// answer, whichever user it names.
bool SimVideo::IsMyVideoSpotlighted()
{
    m_recorder.log<&IQorVideoPreferenceAPI::IsMyVideoSpotlighted>();
    return m_myVideoSpotlighted;
}

int SimVideo::SetHideSelfView(bool hide)
{
    m_recorder.log<&IQorVideoPreferenceAPI::SetHideSelfView>(hide);
    m_hideSelfView = hide;
    return 0;
}

bool SimVideo::IsShowVideoAsGallery()
{
    m_recorder.log<&IQorVideoPreferenceAPI::IsShowVideoAsGallery>();
    return m_gallery;
}

int SimVideo::SetShowVideoAsGallery(bool gallery)
{
    m_recorder.log<&IQorVideoPreferenceAPI::SetShowVideoAsGallery>(gallery);
    m_gallery = gallery;
    return 0;
}

bool SimVideo::IsTurnOffVideoWhenJoin()
{
    m_recorder.log<&IQorVideoPreferenceAPI::IsTurnOffVideoWhenJoin>();
    return m_turnOffVideoWhenJoin;
}

// Kept as a plain preference: StartMyVideo does not look at it, and setting it does not change
// m_myVideoOn.
int SimVideo::SetTurnOffVideoWhenJoin(bool turnOff)
{
    m_recorder.log<&IQorVideoPreferenceAPI::SetTurnOffVideoWhenJoin>(turnOff);
    m_turnOffVideoWhenJoin = turnOff;
    return 0;
}

int SimVideo::CheckVideoPerformance(int32_t* level, int32_t* dualMonitor, int32_t* virtualBackground)
{
    // The outputs are logged as the addresses they were given as: a test can
    // see which of them the caller left out (null).
    m_recorder.log<&IQorVideoControlAPI::CheckVideoPerformance>(level, dualMonitor, virtualBackground);
    // With no stored performance the result is 0 and the outputs keep what the caller put there,
    // so they carry an answer only after a result of 1.
    if (!m_performance)
        return 0;
    // The outputs are tested one by one because a caller may leave out any of them: given the
    // level pointer and two nulls, this fills the level and still returns 1.
    if (level)
        *level = m_performance->level;
    if (dualMonitor)
        *dualMonitor = m_performance->dualMonitor;
    if (virtualBackground)
        *virtualBackground = m_performance->virtualBackground;
    return 1;
}

bool SimVideo::CanShow49WallView(bool dualMonitorOnMultipleScreens)
{
    m_recorder.log<&IQorVideoControlAPI::CanShow49WallView>(dualMonitorOnMultipleScreens);
    // The argument is logged but plays no part in the answer, which is the stored flag for one
    // monitor setup or the other.
    return m_canShow49WallView;
}

int SimVideo::EnableDualMonitor(int32_t enable)
{
    // Changes no pin, active user or view state; the request is logged and the answer taken from
    // m_answers.
    return logAndAnswer<&IQorVideoAPI::EnableDualMonitor>(m_recorder, m_answers, enable);
}

// Changes what HasVideo reports. repaint goes by m_viewPortTypes instead, so a call here neither
// adds a frame to a view nor takes one away.
void SimVideo::setHasVideo(uint32_t userId, bool has)
{
    if (has)
        m_withVideo.insert(userId);
    else
        m_withVideo.erase(userId);
}

// A view shows a video while a user's video or the camera's preview is
// shown in it, unless the user is known to send none (viewport type 0).
void SimVideo::repaint(void* view)
{
    // StopPreview, RemovePicture and RedrawVideo hand a null view on to this method, so the test
    // must stay ahead of the cast below.
    if (!view)
        return;
    // The parameter hides the member function of the same name, hence the explicit this.
    const ViewState& state = this->view(view);
    const auto type = m_viewPortTypes.find(state.userId);
    // A user without an entry counts as sending. If user 7 has type 0 and user 8 has no entry, a
    // view showing 7 gets no frame and a view showing 8 does.
    const bool sendsVideo = type == m_viewPortTypes.end() || type->second != 0;
    // The cast is not checked at run time, so the pointer must have been made from a ui::View
    // pointer. One made from another base of the same object could point to the wrong place.
    auto& host = *static_cast<ui::View*>(view);
    // A preview counts whatever the viewport type says. It uses the view's stored user id too,
    // which StartPreview does not set. With no m_nameOfUser the name is empty, and the frame
    // appears without initials.
    if (state.previewing || (state.showing && sendsVideo))
        SimVideoFrame::showIn(host, state.userId, m_nameOfUser ? m_nameOfUser(state.userId) : std::string {});
    else
        SimVideoFrame::removeFrom(host);
}

// Gives null for a view that has no state and does not create one. The result points into m_views,
// so it must not be used after DestroyRender for that view.
const SimVideo::ViewState* SimVideo::viewState(const void* view) const
{
    const auto found = m_views.find(view);
    return found == m_views.end() ? nullptr : &found->second;
}

int32_t SimVideo::HasVideo(uint32_t userId)
{
    m_recorder.log<&IQorVideoControlAPI::HasVideo>(userId);
    return m_withVideo.contains(userId) ? 1 : 0;
}

bool SimVideo::IsSameVideoSource(uint32_t userId, uint32_t otherId)
{
    m_recorder.log<&IQorVideoControlAPI::IsSameVideoSource>(userId, otherId);
    // Equality of the ids is the whole test; neither the camera list nor the stream records are
    // consulted.
    return userId == otherId;
}

int32_t SimVideo::GetViewPortType(uint32_t userId, int32_t& type)
{
    m_recorder.log<&IQorVideoControlAPI::GetViewPortType>(userId);
    const auto found = m_viewPortTypes.find(userId);
    // An unknown user gives 0 and leaves type untouched. That keeps a missing entry apart from a
    // stored type 0, which gives 1 and sets type to 0.
    if (found == m_viewPortTypes.end())
        return 0;
    type = found->second;
    return 1;
}

int SimVideo::ShowActiveUserVideo(void* view, uint32_t userId, int32_t height, int32_t width)
{
    m_recorder.log<&IQorVideoControlAPI::ShowActiveUserVideo>(view, userId, height, width);
    // The null test comes after the logging, so a refused call still appears in the log. The other
    // view calls keep this order too.
    if (!view)
        return -1;
    ViewState& state = this->view(view);
    // repaint reads the user and the showing flag from the state, so they are stored before it
    // runs. A second call for the same view replaces the first user.
    state.userId = userId;
    state.showing = true;
    state.height = height;
    state.width = width;
    repaint(view);
    return 0;
}

// Differs from ShowActiveUserVideo in its last argument: floating is logged but not stored, and
// the state's width keeps its earlier value.
int SimVideo::ShowTileUserVideo(void* view, uint32_t userId, int32_t height, int32_t floating)
{
    m_recorder.log<&IQorVideoControlAPI::ShowTileUserVideo>(view, userId, height, floating);
    if (!view)
        return -1;
    ViewState& state = this->view(view);
    state.userId = userId;
    state.showing = true;
    state.height = height;
    repaint(view);
    return 0;
}

int SimVideo::HideVideo(void* view, bool clear)
{
    m_recorder.log<&IQorVideoControlAPI::HideVideo>(view, clear);
    if (!view)
        return -1;
    ViewState& state = this->view(view);
    // Ends the user's video but not a preview in the same view: while previewing is set, repaint
    // keeps the frame. Without clear, the user id stays in the state and can still be read through
    // viewState.
    state.showing = false;
    if (clear)
        state.userId = 0;
    repaint(view);
    return 0;
}

bool SimVideo::StartPreview(void* view, const QorString& deviceId, int32_t mirror, int32_t reserved)
{
    m_recorder.log<&IQorVideoControlAPI::StartPreview>(view, deviceId, mirror, reserved);
    // One camera in the list is enough; the device id is not compared with it, as
    // StartRenderCamera does. A refused preview leaves the view's state as it was.
    if (!view || m_cameras.empty())
        return false;
    // The showing flag and the user id are left alone, so once StopPreview clears this flag,
    // repaint goes by the user's video again.
    this->view(view).previewing = true;
    repaint(view);
    return true;
}

bool SimVideo::StartRenderCamera(void* view, const QorString& deviceId, int32_t kind)
{
    m_recorder.log<&IQorVideoControlAPI::StartRenderCamera>(view, deviceId, kind);
    // Compares the text of the ids. With no cameras any_of gives false, so an empty list needs no
    // test of its own.
    const bool known = std::any_of(m_cameras.begin(), m_cameras.end(),
                                   [&](const QorDeviceInfo_s& camera) { return camera.deviceId.view() == deviceId.view(); });
    // The empty id is refused separately because a listed camera might itself have an empty id and
    // would then match.
    if (!view || deviceId.view().empty() || !known)
        return false;
    ViewState& state = this->view(view);
    state.previewing = true;
    // Copied into a string of its own, because the state outlives the caller's deviceId.
    state.renderedCamera = std::string(deviceId.view());
    repaint(view);
    return true;
}

// Clears the same flag that StartPreview sets, so a preview and a rendered camera in one view end
// together. StopPreview clears just the flag and leaves renderedCamera as it is.
int SimVideo::StopRenderCamera(void* view)
{
    m_recorder.log<&IQorVideoControlAPI::StopRenderCamera>(view);
    if (!view)
        return -1;
    ViewState& state = this->view(view);
    state.previewing = false;
    state.renderedCamera.clear();
    repaint(view);
    return 0;
}

// Keeps no state and does not repaint; new sizes arrive through NotifyRenderSizeChanged. A null
// view is the one case that fails.
int SimVideo::PrepareRenderResize(void* view, int32_t kind)
{
    m_recorder.log<&IQorVideoControlAPI::PrepareRenderResize>(view, kind);
    return view ? 0 : -1;
}

int SimVideo::StopPreview(void* view, int32_t reserved)
{
    m_recorder.log<&IQorVideoControlAPI::StopPreview>(view, reserved);
    // A null view is not an error in this call: the result is 0, where StopRenderCamera returns
    // -1.
    if (view)
        this->view(view).previewing = false;
    repaint(view);
    return 0;
}

bool SimVideo::AddPicture(void* view, int32_t slot, const void* record, int32_t length, int32_t show)
{
    m_recorder.log<&IQorVideoControlAPI::AddPicture>(view, slot, record, length, show);
    std::array<unsigned char, 32> bytes {};
    // The record must be exactly 32 bytes long. A length of 31 or 33 is refused before anything is
    // read, so the copy below never goes past the stated length.
    if (!view || !record || length != static_cast<int32_t>(bytes.size()))
        return false;
    const auto* source = static_cast<const unsigned char*>(record);
    std::copy(source, source + bytes.size(), bytes.begin());
    // Holds a copy, so the caller may release the record after the call. A second picture for the
    // same slot replaces the first. Pictures do not decide whether a frame appears; repaint looks
    // at showing and previewing.
    this->view(view).pictures[slot] = bytes;
    repaint(view);
    return true;
}

int SimVideo::RemovePicture(void* view, int32_t slot, int32_t flag)
{
    m_recorder.log<&IQorVideoControlAPI::RemovePicture>(view, slot, flag);
    // Removing from an empty slot changes nothing, and the result is 0 either way.
    if (view)
        this->view(view).pictures.erase(slot);
    repaint(view);
    return 0;
}

int SimVideo::RedrawVideo(void* view)
{
    m_recorder.log<&IQorVideoControlAPI::RedrawVideo>(view);
    // Counts the requests per view, whether or not a frame is there to be redrawn.
    if (view)
        ++this->view(view).redraws;
    repaint(view);
    return 0;
}

int SimVideo::NotifyRenderSizeChanged(void* view, int32_t kind, int32_t height, int32_t width, int32_t floating)
{
    m_recorder.log<&IQorVideoControlAPI::NotifyRenderSizeChanged>(view, kind, height, width, floating);
    if (!view)
        return -1;
    // Stored without a repaint because repaint uses neither value: a new frame takes its size from
    // the bounds of its host view.
    ViewState& state = this->view(view);
    state.height = height;
    state.width = width;
    return 0;
}

int SimVideo::SetAspectMode(void* view, int32_t mode)
{
    m_recorder.log<&IQorVideoControlAPI::SetAspectMode>(view, mode);
    // repaint does not read the aspect mode, so there is nothing to redraw.
    if (view)
        this->view(view).aspectMode = mode;
    return 0;
}

int SimVideo::DestroyRender(void* view)
{
    m_recorder.log<&IQorVideoControlAPI::DestroyRender>(view);
    // The view is dereferenced here, so DestroyRender must be called while it is still alive.
    if (view)
        SimVideoFrame::removeFrom(*static_cast<ui::View*>(view));
    // The entry has to go because it is keyed by address: a new view created at the same address
    // would otherwise inherit the old user and flags.
    m_views.erase(view);
    return 0;
}

bool SimVideo::StartMyVideo(int32_t reserved)
{
    m_recorder.log<&IQorVideoControlAPI::StartMyVideo>(reserved);
    // A failed start leaves m_myVideoOn as it was, so video that was already on stays on.
    if (m_startMyVideoFails)
        return false;
    m_myVideoOn = true;
    return true;
}

int SimVideo::StopMyVideo(int32_t reserved)
{
    m_recorder.log<&IQorVideoControlAPI::StopMyVideo>(reserved);
    // m_startMyVideoFails has no say here; stopping succeeds even when starting is set to fail.
    m_myVideoOn = false;
    return 0;
}

int32_t SimVideo::GetCameraCount()
{
    m_recorder.log<&IQorVideoControlAPI::GetCameraCount>();
    return static_cast<int32_t>(m_cameras.size());
}

// The notification leaves its trace in the log alone; m_cameras is neither reloaded nor changed.
int SimVideo::NotifyCameraListChanged()
{
    m_recorder.log<&IQorVideoControlAPI::NotifyCameraListChanged>();
    return 0;
}

uint32_t SimVideo::GetActiveUserOfMainWindow()
{
    m_recorder.log<&IQorVideoControlAPI::GetActiveUserOfMainWindow>();
    // Already takes the pin into account, because LockUser and speakerChanged update the field
    // when they run and not when it is read.
    return m_activeUsers.mainWindow;
}

uint32_t SimVideo::GetActiveUserOf2ndScreen()
{
    m_recorder.log<&IQorVideoControlAPI::GetActiveUserOf2ndScreen>();
    return m_activeUsers.secondScreen;
}

uint32_t SimVideo::GetActiveVideoUser(int32_t kind)
{
    m_recorder.log<&IQorVideoControlAPI::GetActiveVideoUser>(kind);
    // The same user is returned for every kind. A pin does not hide the speaker here: with both
    // windows pinned this still follows speakerChanged.
    return m_activeUsers.activeVideo;
}

// Feeds IsCameraInControl. The number that GetCameraControlState returns is held apart from it in
// m_cameraControl, so a test that needs both has to set both.
void SimVideo::setCameraInControl(uint32_t userId, bool inControl)
{
    if (inControl)
        m_camerasInControl.insert(userId);
    else
        m_camerasInControl.erase(userId);
}

// The command goes to the log and no further: m_camerasInControl and m_cameraControl stay as they
// are, and the result is 0 for any command or user.
int SimVideo::SendCameraControlCommand(int32_t command, uint32_t userId, int32_t reserved)
{
    m_recorder.log<&IQorVideoControlAPI::SendCameraControlCommand>(command, userId, reserved);
    return 0;
}

bool SimVideo::IsCameraInControl(uint32_t userId)
{
    m_recorder.log<&IQorVideoControlAPI::IsCameraInControl>(userId);
    return m_camerasInControl.contains(userId);
}

// The selection is logged but not stored, so later answers about cameras do not depend on it.
int SimVideo::SelectCamera(int32_t selection, const QorString& deviceName)
{
    m_recorder.log<&IQorVideoControlAPI::SelectCamera>(selection, deviceName);
    return 0;
}


int32_t SimVideo::GetStatisticInfo(void* record, uint32_t size)
{
    m_recorder.log<&IQorVideoControlAPI::GetStatisticInfo>(record, size);
    // Passes on the size the caller stated, and the result of fill becomes the answer.
    return m_statistics.fill(record, size);
}

void SimVideo::GetUserStreamInfo(uint32_t userId, void* record, void* second)
{
    m_recorder.log<&IQorVideoControlAPI::GetUserStreamInfo>(userId, record, second);
    // This call carries no size, so a constant is used and the caller's record has to be of that
    // size. The second pointer is logged but not written through.
    m_userStreams.fill(userId, record, kLocalStreamRecordSize);
}

void SimVideo::GetSystemInfo(void* record)
{
    m_recorder.log<&IQorVideoControlAPI::GetSystemInfo>(record);
    // As with the user stream, the size is a constant that the caller's record has to match.
    m_systemInfo.fill(record, kSystemInfoRecordSize);
}

Qor::CStringT<char> SimVideo::GetProcessorDescription()
{
    m_recorder.log<&IQorVideoControlAPI::GetProcessorDescription>();
    // Made from a C string, so the text ends at the first zero byte.
    return Qor::CStringT<char>(m_processorDescription.c_str());
}

} // namespace sim
