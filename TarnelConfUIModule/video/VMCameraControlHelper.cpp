/*
 * Carries far-end camera control between the video interface, which takes commands and answers who
 * controls what, and the notice window, pad and toolbar that the user sees. A local request opens
 * a notice, and the notice window's action callbacks then send the command; events from the other
 * participant run the opposite way, into notices, buttons and a refresh of the pad. Whether the
 * pad shows is worked out afresh from the user, the toolbar and the video interface, so there is
 * no flag to keep in step. Managers and business objects are looked up at the point of use and
 * tested for null, so a call without them does less or answers false.
 */
#include "video/VMCameraControlHelper.h"

#include "VCommonUI/VPBundleHelper.h"
#include "annotation/VMCameraControlInfoWindow.h"
#include "annotation/VMCameraControllerView.h"
#include "base/Log.h"
#include "base/NotificationCenter.h"
#include "business/IQorConfContext.h"
#include "business/IQorUser.h"
#include "business/IQorVideoAPI.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "toolbar/VPConfButtonContainer.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "ui/Font.h"
#include "ui/Screen.h"
#include "video/VPConfVideoActiveFrameViewController.h"

namespace {

constexpr const char* kCameraLogCategory = "VMCameraControlHelper";

std::shared_ptr<VPConfButtonContainer> cameraButtons()
{
    auto toolbar = managers::toolbarController();
    return toolbar ? toolbar->buttonContainer() : nullptr;
}

IQorUser* cameraUser(uint32_t userId)
{
    auto* users = VMUserHelper::sharedHelper();
    return users ? users->getQorUserById(userId) : nullptr;
}

// A user without a status record counts as having the video off.
bool isCameraUserVideoOn(IQorUser& user)
{
    const QorVideoStatus_s* status = user.GetVideoStatus();
    return status && status->isSending != 0;
}

// Zero covers both a missing status and a camera that reports no capability, and callers treat the
// two alike.
uint32_t cameraCapability(IQorUser& user)
{
    const QorVideoStatus_s* status = user.GetVideoStatus();
    return status ? status->cameraCapability : 0;
}

bool isGalleryShowing()
{
    auto main = managers::mainUIMgr();
    return main && main->isWallViewMode();
}

} // namespace

std::shared_ptr<VMCameraControlHelper> VMCameraControlHelper::create(std::shared_ptr<VMCameraControllerView> pad,
                                                                     std::shared_ptr<VMCameraControlInfoWindow> notices)
{
    // The notice window needs a shared pointer to the helper as its delegate, so the helper is
    // made first. A window made here starts with an empty delegate, and the same
    // setActionDelegate() call then serves it and a window passed in.
    std::shared_ptr<VMCameraControlHelper> helper(new VMCameraControlHelper());
    helper->m_controllerView = pad ? std::move(pad) : VMCameraControllerView::create();
    helper->m_controllerView->setHidden(true);
    helper->m_interactiveUI = notices ? std::move(notices) : VMCameraControlInfoWindow::initWithActionDelegate({});
    helper->m_interactiveUI->setActionDelegate(std::static_pointer_cast<VMRemoteCameraControlActionProtocol>(helper));
    return helper;
}

// Each object cleans up before its reference is dropped. The null members make a second call
// harmless and turn later pad and notice calls into no-ops, while commands can still go out
// because sendCommand() reads only the video interface.
void VMCameraControlHelper::cleanup()
{
    if (m_controllerView)
        m_controllerView->cleanup();
    m_controllerView = nullptr;
    if (m_interactiveUI)
        m_interactiveUI->cleanup();
    m_interactiveUI = nullptr;
}

// Without a video interface the command is dropped, and the caller is not told.
void VMCameraControlHelper::sendCommand(Command command, uint32_t userId) const
{
    if (auto* video = VMConfHelper::getVideoApi())
        video->SendCameraControlCommand(command, userId, 0);
}

// Requests of the local user -----------------------------------------------------------------

void VMCameraControlHelper::requestControlCameraOfUser(uint32_t userId)
{
    // Sends nothing yet: RequestControl goes out from onActionRequestControl(). An id that
    // resolves to no user opens no notice.
    IQorUser* user = cameraUser(userId);
    if (user && m_interactiveUI)
        m_interactiveUI->showRequestControlUI(user->GetUserId());
}

// Shares the notice window's path, so the command, the unlocking and the hiding of buttons and pad
// stay together.
void VMCameraControlHelper::giveUpControlCameraOfUser(uint32_t userId) { onActionGiveUpControl(userId); }

void VMCameraControlHelper::onRequestSwitchCamera(uint32_t userId) { sendCommand(SwitchCamera, userId); }

bool VMCameraControlHelper::canRequestRemoteCameraControl(uint32_t userId) const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    if (!helper || helper->isMyUserID(userId) || helper->isSendingSharing() || helper->isReceivingSharing())
        return false;
    IQorUser* user = cameraUser(userId);
    if (!user)
        return false;
    // With the flag set, the video must be on and the meeting must allow camera control. Without
    // it, a non-zero capability is enough and neither of those is asked.
    if (user->IsCameraControlFlagSet()) {
        if (!isCameraUserVideoOn(*user) || !isMeetingSupportCameraControl())
            return false;
    } else if (cameraCapability(*user) == 0) {
        return false;
    }
    // Control already held cannot be requested again. For a user with the flag unset and
    // capability 4, control state 0 gives true and state 1 gives false.
    return !canControlCameraOfID(userId);
}

bool VMCameraControlHelper::canGiveUpRemoteCameraControl(uint32_t userId) const
{
    IQorUser* user = cameraUser(userId);
    return user && canControlCameraOfID(userId) && isMeetingSupportCameraControl() && user->IsCameraControlFlagSet();
}

// The notice window's actions -------------------------------------------------------------------

void VMCameraControlHelper::onActionRequestControl(uint32_t userId)
{
    sendCommand(RequestControl, userId);
    // Locks the active video on this user as soon as the request is sent, without waiting for the
    // answer; onActionGiveUpControl() unlocks it.
    if (auto active = managers::getActiveVideoMgr())
        active->onLockVideoByUserId(userId);
}

void VMCameraControlHelper::onActionGiveUpControl(uint32_t userId)
{
    sendCommand(GiveUpControl, userId);
    if (auto active = managers::getActiveVideoMgr())
        active->onUnlockVideoByUserId(userId);
    if (auto buttons = cameraButtons()) {
        buttons->hideCameraButton();
        buttons->hideUnlockButton();
    }
    hideController();
}

void VMCameraControlHelper::onActionApproveControl(uint32_t userId) { sendCommand(ApproveRequest, userId); }

void VMCameraControlHelper::onActionDeclineControl(uint32_t userId) { sendCommand(DeclineRequest, userId); }

void VMCameraControlHelper::showCameraControlTip(const std::string& text)
{
    if (auto tips = managers::tipsMgr())
        tips->showWithTip(text, ui::Font::fontWithNameOrSystemFont("Lucida Grande", 22), ui::Screen::mainScreen());
}

// Events of the business layer ------------------------------------------------------------------

void VMCameraControlHelper::onUserRequestedCameraControl(uint32_t userId)
{
    if (m_interactiveUI)
        m_interactiveUI->showReceivedControlUI(userId);
}

void VMCameraControlHelper::onUserDeclinedCameraControl(uint32_t userId, uint32_t reason)
{
    // For reason 3 the pad and the camera button go away without a notice. For another reason,
    // such as 1, the notice is shown and the early return leaves pad and button as they are.
    if (reason != kSilentDeclineReason) {
        if (m_interactiveUI)
            m_interactiveUI->showRequestDeclinedUI(userId);
        return;
    }
    hideController();
    if (auto buttons = cameraButtons())
        buttons->hideCameraButton();
}

void VMCameraControlHelper::onUserApprovedCameraControl(uint32_t userId)
{
    if (m_interactiveUI)
        m_interactiveUI->showRequestApprovedUI(userId);
    if (auto buttons = cameraButtons())
        buttons->showCameraButton();
    // The refresh goes through the active-video manager because showing the pad takes a parent
    // view, which this event does not carry.
    if (auto active = managers::getActiveVideoMgr())
        active->updateRemoteCameraController();
}

void VMCameraControlHelper::onUserGaveupCameraControl(uint32_t userId)
{
    if (m_interactiveUI)
        m_interactiveUI->showControlGaveupUI(userId);
    if (auto active = managers::getActiveVideoMgr())
        active->updateRemoteCameraController();
}

void VMCameraControlHelper::onRespondSwitchCamera()
{
    if (auto* center = base::NotificationCenter::defaultCenter())
        center->post("Noti_ConfNotifyPTCloseSetting", base::Value("Param_Camera_Control"));
    if (auto* video = VMConfHelper::getVideoApi())
        video->SelectCamera(1, Qor::CStringT<char>(""));
}

void VMCameraControlHelper::onPeerRequestedSwitchCamera()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    // Id 0 stands for "no helper" and is refused before the video interface is asked.
    const uint32_t me = helper ? helper->getMyUserID() : 0;
    if (me == 0 || !isCameraInControlWithUserId(me)) {
        base::Log::warning(kCameraLogCategory,
                           "[VMCameraControlHelper onPeerRequestedSwitchCamera], refused: the local camera is not under control");
        return;
    }
    onRespondSwitchCamera();
}

// The pad ------------------------------------------------------------------------------------------

bool VMCameraControlHelper::mayShowPadFor(uint32_t userId, uint32_t capability) const
{
    // A missing toolbar or helper does not block the pad, since each is only asked for a reason to
    // refuse. Control itself must be confirmed: without a video interface the last test gives
    // false.
    auto toolbar = managers::toolbarController();
    auto* helper = VPConfHelper::sharedConfHelper();
    if ((toolbar && toolbar->isToolbarHidden()) || capability == 0)
        return false;
    if (helper && helper->isFreewayUserIndex(static_cast<int32_t>(userId)))
        return false;
    return canControlCameraOfID(userId);
}

void VMCameraControlHelper::updateRemoteCameraController(const ui::ViewRef& parent, uint32_t userId)
{
    // Comes before the user lookup, so the button is refreshed even when the id resolves to no
    // user.
    if (auto buttons = cameraButtons())
        buttons->updateCameraButton();
    IQorUser* user = cameraUser(userId);
    if (!user)
        return;
    // Read once for two decisions: any bit lets the pad show, but only bits in the mask 12 bring
    // the zoom buttons. Capability 1 gives a pad without them (1 & 12 = 0), and 5 gives one with
    // them (5 & 12 = 4). The buttons are set before the pad is shown, so it does not appear with
    // the previous user's set.
    const uint32_t capability = cameraCapability(*user);
    if (!isCameraUserVideoOn(*user) || !mayShowPadFor(userId, capability)) {
        hideController();
        return;
    }
    if (!m_controllerView)
        return;
    (capability & kZoomCapabilityMask) ? m_controllerView->showZoomButtons() : m_controllerView->hideZoomButtons();
    m_controllerView->showControllerWithParentView(parent, userId);
}

void VMCameraControlHelper::hideController()
{
    if (m_controllerView)
        m_controllerView->hideController();
}

void VMCameraControlHelper::superViewDidHidden()
{
    if (m_controllerView)
        m_controllerView->superViewDidHidden();
}

bool VMCameraControlHelper::isMouseInControllerView() const { return m_controllerView && m_controllerView->isMouseInControllerView(); }

void VMCameraControlHelper::receiveEvent(const ui::Event& event)
{
    if (m_controllerView)
        m_controllerView->receiveEvent(event);
}

// Queries --------------------------------------------------------------------------------------------

bool VMCameraControlHelper::canControlCameraOfID(uint32_t userId) const
{
    // Asks whether the local user controls that participant's camera. Only state 1 counts as
    // control; other values read as no.
    auto* video = VMConfHelper::getVideoApi();
    return video && video->GetCameraControlState(userId) == 1;
}

bool VMCameraControlHelper::isCameraInControlWithUserId(uint32_t userId) const
{
    // The opposite direction to canControlCameraOfID(): whether the given user's own camera is
    // being controlled. onPeerRequestedSwitchCamera() asks it with the local id.
    auto* video = VMConfHelper::getVideoApi();
    return video && video->IsCameraInControl(userId);
}

bool VMCameraControlHelper::isKubiConnectedWithUserId(uint32_t userId) const
{
    IQorUser* user = cameraUser(userId);
    return user && user->IsKubiDevice();
}

bool VMCameraControlHelper::isMeetingSupportCameraControl() const
{
    auto* context = VMConfHelper::getConfContext();
    return context && context->IsCameraControlAllowed();
}

bool VMCameraControlHelper::isControllingCamera() const
{
    // Judges the user on display much as the pad's tests do, but looks at the gallery instead of
    // the toolbar. It can therefore be true while a hidden toolbar keeps the pad away.
    auto active = managers::getActiveVideoMgr();
    const uint32_t shown = active ? active->getDisplayingUserID() : 0;
    IQorUser* user = cameraUser(shown);
    if (!user || !isCameraUserVideoOn(*user) || cameraCapability(*user) == 0 || isGalleryShowing())
        return false;
    auto* helper = VPConfHelper::sharedConfHelper();
    if (helper && helper->isFreewayUserIndex(static_cast<int32_t>(shown)))
        return false;
    return canControlCameraOfID(shown);
}
