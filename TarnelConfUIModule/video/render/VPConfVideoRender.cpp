/*
 * Binds one user's video to one view and switches between the video and the avatar. setUserID
 * leads to subscribeVideoNow, which drops the old user, starts the new video and draws the name
 * strip or avatar. Starting and stopping go through startVideo, which picks the call for the
 * render type. The viewport type decides what is seen: 0 means avatar, other values mean video.
 * m_viewPortType remembers the last type handled, so that updateRenderContent can skip work when
 * nothing changed. Calls to the video interface identify the view by viewHandle, so the view must
 * still be bound when they are made.
 */
#include "video/render/VPConfVideoRender.h"

#include <cmath>
#include <limits>

#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfStatus.h"
#include "business/IQorRecordAPI.h"
#include "business/IQorUser.h"
#include "business/IQorVideoAPI.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "video/render/VPConfVideoDrawingView.h"
#include "video/render/VPConfVideoViewItem.h"

namespace {

bool isConfReadyForRender()
{
    auto manager = managers::uiMgr();
    return manager && manager->isConfReady();
}

} // namespace

std::shared_ptr<VPConfVideoRender> VPConfVideoRender::create(const std::shared_ptr<VPConfVideoViewItem>& view,
                                                             int32_t renderType)
{
    auto render = std::shared_ptr<VPConfVideoRender>(new VPConfVideoRender);
    if (view)
        render->m_renderView = view;
    render->m_renderTyper = renderType;
    render->m_viewPortType = 0;
    render->m_showUserNameAtTop = false;
    // Comes after the render type is set, because setUserID reads it: an active render also
    // reports the user to the recording interface.
    render->setUserID(0);
    return render;
}

// ---- Interfaces ----

IQorConfMgrAPI* VPConfVideoRender::conf() { return VMConfHelper::getConfApi(); }

IQorVideoAPI* VPConfVideoRender::video()
{
    auto* api = conf();
    return api ? api->GetVideoObj() : nullptr;
}

IQorUser* VPConfVideoRender::currentUser() const
{
    auto* api = conf();
    return api && m_userID ? api->GetUserById(m_userID) : nullptr;
}

// Goes through ui::View* before becoming void*, so the video interface gets the address of the
// ui::View part for every call. Null when no view is bound.
void* VPConfVideoRender::viewHandle() const { return static_cast<ui::View*>(renderView().get()); }

int32_t VPConfVideoRender::viewHeight() const
{
    auto view = renderView();
    return view ? static_cast<int32_t>(view->bounds().size.height) : 0;
}

int32_t VPConfVideoRender::viewWidth() const
{
    auto view = renderView();
    return view ? static_cast<int32_t>(view->bounds().size.width) : 0;
}

// ---- Binding ----

void VPConfVideoRender::setUserID(uint32_t userId)
{
    auto* api = conf();
    auto* videoApi = video();
    if (!api || !videoApi)
        return;
    // A bound user with the same source is only refreshed, and m_userID keeps its old value; a
    // different source is subscribed anew. Passing 0 does not unbind a user, since
    // subscribeVideoNow returns at once for it; removeUser does that.
    const bool sameSource = videoApi->IsSameVideoSource(m_userID, userId);
    if (m_userID != 0 && sameSource) {
        updateLockBtnVisible();
        updateRenderContainer(false);
    } else if (!sameSource) {
        subscribeVideo(userId);
    }
    if (m_renderTyper == kActiveRender) {
        if (auto* record = api->GetRecordObj())
            record->SetActiveVideoUser(userId);
    }
}

void VPConfVideoRender::subscribeVideo(uint32_t userId)
{
    // Holds one answer for the whole subscription, during which the strip can be drawn several
    // times, and drops it afterwards so that it does not go stale.
    m_alwaysShowUserName = alwaysShowUserName();
    subscribeVideoNow(userId);
    m_alwaysShowUserName.reset();
}

void VPConfVideoRender::subscribeVideoNow(uint32_t userId)
{
    auto* videoApi = video();
    if (userId == 0 || !videoApi)
        return;
    if (m_userID != 0)
        removeUser();
    // Ids accepted by isFreewayUserIndex are subscribed without asking whether they have video.
    if (!isFreewayUserIndex(userId) && videoApi->HasVideo(userId) == 0) {
        // m_userID is already 0 here, so this binds nobody, and the nested call ends because a
        // subscription to 0 returns at once.
        setUserID(0);
        return;
    }
    // Set before the calls below: startVideo passes m_userID on, and updateWithUserId ignores any
    // user other than the current one.
    m_userID = userId;
    startVideo(true, false);
    updateWithUserId(userId);
    m_viewPortType = getViewPortType();
    // The strip above was drawn before the viewport type was known, which
    // leaves out the name of a user who sends video: draw it again now. (The
    // avatar draws it again on its own.)
    if (m_viewPortType == 0)
        showAvatar();
    else
        displayUserInfo();
    updateLockBtnVisible();
    updateAspectMode(userId);
}

void VPConfVideoRender::removeUser()
{
    if (m_userID == 0)
        return;
    m_userID = 0;
    if (auto view = renderView())
        view->clearAllInfos();
    drawAvatar(false);
    // m_showingVideo is still true if a video was started, and startVideo sets it to false while
    // hiding the picture.
    if (m_showingVideo)
        startVideo(false, false);
}

void VPConfVideoRender::removeAndCleanUser()
{
    auto* videoApi = video();
    if (!videoApi)
        return;
    removeUser();
    videoApi->RedrawVideo(viewHandle());
}

void VPConfVideoRender::destroyRender()
{
    if (auto* videoApi = video())
        videoApi->DestroyRender(viewHandle());
}

void VPConfVideoRender::cleanUp()
{
    // Delayed work goes first so that it cannot run on a half-dismantled render. destroyRender
    // must come before the view is dropped, as it needs the view's handle.
    m_delayedUserInfo.cancelAll();
    destroyRender();
    m_renderView.reset();
    m_avatarImage = nullptr;
}

void VPConfVideoRender::resetForRecycleUse()
{
    // Hides the video with a request to clear it, while the render is still in its old state; the
    // fields are reset after that.
    startVideo(false, true);
    m_userID = 0;
    m_avatarImage = nullptr;
    m_viewPortType = 0;
    m_showingVideo = false;
    m_isUserMuted = false;
    m_isPreviewing = false;
    m_hovered = false;
    m_showUserNameAtTop = false;
    // The video interface's drawing view lies down the chain of first
    // subviews.
    auto view = renderView();
    ui::ViewRef level = view && !view->subviews().empty() ? view->subviews().front() : nullptr;
    while (level) {
        if (auto drawing = std::dynamic_pointer_cast<VPConfVideoDrawingView>(level)) {
            drawing->resetForRecycleUse();
            return;
        }
        level = level->subviews().empty() ? nullptr : level->subviews().front();
    }
}

// ---- Video ----

void VPConfVideoRender::startVideo(bool show, bool clearRender)
{
    if (!video())
        return;
    // Set before the switch, because the show functions read this flag to choose between showing
    // and hiding. Without a video interface the flag is left as it was.
    m_showingVideo = show;
    switch (m_renderTyper) {
    case kActiveRender:
        showActiveVideo(clearRender);
        break;
    case kTileRender:
        showAttendeeVideo(clearRender);
        break;
    case kFloatingRender:
        showFloatingVideo(clearRender);
        break;
    default:
        break;
    }
}

void VPConfVideoRender::showActiveVideo(bool clearRender)
{
    auto* videoApi = video();
    if (!videoApi || !renderView())
        return;
    if (m_showingVideo) {
        videoApi->ShowActiveUserVideo(viewHandle(), m_userID, viewHeight(), viewWidth());
        return;
    }
    // A pinned user keeps the main window: its old frame must not linger.
    const bool clear = videoApi->HasLockedUser() ? true : clearRender;
    videoApi->HideVideo(viewHandle(), clear);
}

// The clear argument has no effect: hiding a tile always asks for its picture to be cleared.
void VPConfVideoRender::showAttendeeVideo(bool /*clearRender*/)
{
    auto* videoApi = video();
    if (!videoApi || !renderView())
        return;
    if (m_showingVideo)
        videoApi->ShowTileUserVideo(viewHandle(), m_userID, viewHeight(), 0);
    else
        videoApi->HideVideo(viewHandle(), true);
}

// Shares the tile's show call but passes 1 as the last argument, and honours the clear argument
// when hiding.
void VPConfVideoRender::showFloatingVideo(bool clearRender)
{
    auto* videoApi = video();
    if (!videoApi || !renderView())
        return;
    if (m_showingVideo)
        videoApi->ShowTileUserVideo(viewHandle(), m_userID, viewHeight(), 1);
    else
        videoApi->HideVideo(viewHandle(), clearRender);
}

void VPConfVideoRender::showPreview(bool preview)
{
    auto* videoApi = video();
    if (!videoApi || preview == m_isPreviewing)
        return;
    if (!preview) {
        videoApi->StopPreview(viewHandle(), 0);
        m_isPreviewing = false;
        return;
    }
    showRender();
    // Keeps the result of the start, so after a failure the flag is false and another
    // showPreview(true) tries again instead of returning early.
    m_isPreviewing = videoApi->StartPreview(viewHandle(), Qor::CStringT<char>(""), 1, 0);
    if (!m_isPreviewing) {
        videoApi->StopPreview(viewHandle(), 0);
        showAvatar();
    }
}

void VPConfVideoRender::updateRenderContainer(bool force)
{
    if (!video())
        return;
    auto view = renderView();
    if (view && view->activeChanged())
        updateWithUserId(m_userID);
    updateRenderContent(force);
}

void VPConfVideoRender::updateRenderContent(bool force)
{
    const int32_t type = getViewPortType();
    // Going from type 2 to 2 does nothing unless forced; going from 2 to 0 brings up the avatar.
    if (!force && type == m_viewPortType)
        return;
    m_viewPortType = type;
    // The local user's video is really started and stopped here. For other users only the avatar
    // is shown or taken away, and startVideo is not called.
    if (isSelfVideo()) {
        if (type != 0) {
            drawAvatar(false);
            startVideo(true, false);
        } else {
            // The video is hidden and cleared before the avatar is drawn in its place.
            startVideo(false, true);
            showAvatar();
        }
        return;
    }
    if (type != 0)
        drawAvatar(false);
    else
        showAvatar();
}

void VPConfVideoRender::notifyRenderSize(const ui::Rect& rect)
{
    if (auto* videoApi = video()) {
        videoApi->NotifyRenderSizeChanged(viewHandle(), 2, static_cast<int32_t>(rect.size.height),
                                          static_cast<int32_t>(rect.size.width), m_renderTyper == kFloatingRender ? 1 : 0);
    }
}

void VPConfVideoRender::onVideoSizeChanged(const ui::Rect& rect)
{
    // The video interface hears of the new size even before the conference is ready; the redrawing
    // below waits for that.
    notifyRenderSize(rect);
    if (!isConfReadyForRender())
        return;
    // Forced, because a resize usually leaves the viewport type unchanged and the content would
    // otherwise not be laid out for the new size.
    updateRenderContainer(true);
    updateWithUserId(m_userID);
}

// Passes the size on without redrawing the avatar or the strip, and unlike onVideoSizeChanged only
// once the conference is ready.
void VPConfVideoRender::notifySizeInfo(const ui::Rect& rect)
{
    if (isConfReadyForRender() && video())
        notifyRenderSize(rect);
}

void VPConfVideoRender::updateAspectMode(uint32_t userId)
{
    auto* api = conf();
    auto* videoApi = video();
    if (m_renderTyper != kActiveRender || !api || !videoApi)
        return;
    // An id of 0 stands for the current user. Any other id must match the current user, or the
    // call is ignored.
    auto* user = api->GetUserById(userId ? userId : m_userID);
    if (!user)
        return;
    auto* helper = VPConfHelper::sharedConfHelper();
    if (userId != 0 && !(helper && helper->isSameUser(user->GetUserId(), m_userID)))
        return;
    const auto* status = user->GetVideoStatus();
    if (!status || status->resolution == 0xFFFFFFFFu)
        return;
    const uint32_t r = status->resolution;
    // The low 16 bits are divided by 16 and the high 16 bits by 9. For 1280 and 720 both give 80,
    // so x is 0 and the mode is 3; for 640 and 480 it is 40 - 53.3, so the mode is 2.
    const double x = (r & 0xFFFF) * 0.0625 - (r >> 16) / 9.0;
    // Mode 3 for a picture of exactly 16:9, else mode 2.
    const int32_t mode = std::fabs(x) < std::numeric_limits<double>::min() ? 3 : 2;
    videoApi->SetAspectMode(viewHandle(), mode);
}

// ---- Queries ----

int32_t VPConfVideoRender::getViewPortType() const
{
    // The answer when there is no video interface; being non-zero, it does not call up the avatar.
    int32_t type = 2;
    if (auto* videoApi = video())
        videoApi->GetViewPortType(m_userID, type);
    return type;
}

bool VPConfVideoRender::isSameToCurrentUser(uint32_t userId) const
{
    auto* api = conf();
    auto* status = api ? api->GetConfStatusObj() : nullptr;
    return status && status->IsSameUser(userId, m_userID);
}

bool VPConfVideoRender::isSelfVideo() const
{
    auto* api = conf();
    auto* status = api ? api->GetConfStatusObj() : nullptr;
    return status && m_userID != 0 && status->IsMyself(m_userID);
}

void VPConfVideoRender::updateWithUserId(uint32_t userId)
{
    // Updates about other users end here, so callers may pass on any id.
    if (userId == 0 || !conf() || !isSameToCurrentUser(userId))
        return;
    displayUserInfo();
    if (getViewPortType() == 0)
        updateUserAvatar();
}

void VPConfVideoRender::updateWithType(int32_t code)
{
    // Codes 4 and 10 redraw the strip and, for type 0, the avatar; code 1 touches only the avatar.
    // Other codes are ignored.
    if (code == 4 || code == 10)
        updateWithUserId(m_userID);
    else if (code == 1)
        updateUserAvatar();
}

void VPConfVideoRender::updateUserAvatar()
{
    // Asks for the type afresh instead of using m_viewPortType, so a new picture is not drawn over
    // a video that is now showing.
    if (getViewPortType() == 0)
        drawAvatar(true);
}

