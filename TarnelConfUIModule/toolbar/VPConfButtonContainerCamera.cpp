// The strip's far-end camera buttons: switch camera and the Kubi control.
#include "toolbar/VPConfButtonContainer.h"

#include <algorithm>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "business/IQorVideoAPI.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "video/VMCameraControlHelper.h"
#include "video/VPConfImageHelper.h"
#include "video/VPConfVideoActiveFrameViewController.h"

namespace {

// Returns 0 when there is no active video controller. The switch-camera button uses this id, while
// the Kubi button uses stripActiveVideoId; they come from different managers, so one should not be
// swapped for the other.
uint32_t stripDisplayingUserId()
{
    auto active = managers::activeVideoController();
    return active ? active->getDisplayingUserID() : 0;
}

uint32_t stripActiveVideoId()
{
    auto uiMgr = managers::uiMgr();
    return uiMgr ? uiMgr->activeVideoID() : 0;
}

bool stripShowsGallery()
{
    auto main = managers::mainUIMgr();
    return main && main->isWallViewMode();
}

// A camera button's width: its title's cell width plus 10, at least 30.
void fitCameraButton(VMButton& button)
{
    ui::Rect frame = button.frame();
    // A title measuring 84 gives a width of 94, while one measuring 12 gives 22 and is raised to
    // 30.
    frame.size.width = std::max(30.0, button.fittingSize().width + 10);
    button.setFrame(frame);
}

} // namespace

// Reuses the dark button, then replaces its frame and fits the width again with the camera
// padding, so the width set by addDarkButton does not last.
std::shared_ptr<VMButton> VPConfButtonContainer::addCameraStyleButton(long tag, const std::string& title,
                                                                      void (VPConfButtonContainer::*action)(), const char* selector)
{
    auto button = addDarkButton(tag, title, true, action, selector);
    button->setFrame(ui::Rect(10, 0, 150, 27));
    fitCameraButton(*button);
    // Starts hidden on purpose: the show methods act only when the element is not visible. A new
    // button left visible would skip setElementVisible, and with it the layout that gives it a
    // place.
    button->setHidden(true);
    return button;
}

// ---- Switch camera ----

bool VPConfButtonContainer::shouldShowCameraButton() const
{
    // The button needs a displayed user whose camera control state is not 0, and it is refused for
    // a freeway user index, in gallery view and while the toolbar is hidden.
    VPConfHelper* helper = VPConfHelper::sharedConfHelper();
    const uint32_t shown = stripDisplayingUserId();
    IQorVideoAPI* video = helper ? helper->getVideoApi() : nullptr;
    if (!helper || helper->isFreewayUserIndex(static_cast<int32_t>(shown)) || stripShowsGallery() || !isToolbarShown())
        return false;
    return video && video->GetCameraControlState(shown) != 0;
}

void VPConfButtonContainer::showCameraButton()
{
    if (!viewWithTag(kCameraTag))
        addCameraStyleButton(kCameraTag, "Switch Camera", &VPConfButtonContainer::onCameraButtonClicked, "onCameraButtonClicked:");
    // The strip is laid out only when visibility really changes, so repeated updateCameraButton
    // calls with the same outcome cost no layout.
    if (!isElementVisible(kCameraTag))
        setElementVisible(kCameraTag, true, true);
}

void VPConfButtonContainer::hideCameraButton()
{
    if (isElementVisible(kCameraTag))
        setElementVisible(kCameraTag, false, true);
}

void VPConfButtonContainer::updateCameraButton()
{
    if (shouldShowCameraButton())
        showCameraButton();
    else
        hideCameraButton();
}

// The user id is read at click time, so the request goes to whoever is displayed now, not to the
// user shown when the button appeared.
void VPConfButtonContainer::onCameraButtonClicked()
{
    if (auto camera = managers::cameraRemoteController())
        camera->onRequestSwitchCamera(stripDisplayingUserId());
}

// ---- Kubi ----

bool VPConfButtonContainer::shouldShowKubiButton() const
{
    auto camera = managers::cameraRemoteController();
    VPConfHelper* helper = VPConfHelper::sharedConfHelper();
    const uint32_t userId = stripActiveVideoId();
    if (!camera || !helper || !camera->isKubiConnectedWithUserId(userId) || stripShowsGallery())
        return false;
    // Hides the button when the camera is in control but not by us. If we hold control it stays,
    // because it then serves to disconnect.
    if (!camera->canControlCameraOfID(userId) && camera->isCameraInControlWithUserId(userId))
        return false;
    auto uiMgr = managers::uiMgr();
    const bool dual = uiMgr && uiMgr->isDualMode();
    // In dual mode only our own sharing hides the button; with a single window, receiving a share
    // does.
    return dual ? !helper->isSendingSharing() : !helper->isReceivingSharing();
}

void VPConfButtonContainer::showKubiButton()
{
    if (!viewWithTag(kKubiTag)) {
        auto button = addCameraStyleButton(kKubiTag, "Connect Kubi", &VPConfButtonContainer::onKubiButtonClicked, "onKubiButtonClicked:");
        button->setNormalImage(VPConfImageHelper::getConfImage("camera_remote_controller_kubi"));
    }
    if (!isElementVisible(kKubiTag))
        setElementVisible(kKubiTag, true, true);
}

void VPConfButtonContainer::hideKubiButton()
{
    if (isElementVisible(kKubiTag))
        setElementVisible(kKubiTag, false, true);
}

// Decides visibility first, then refreshes title, image and width. The refresh also runs on a
// hidden button while a Kubi is connected, so its content is current when it shows again.
void VPConfButtonContainer::updateKubiButton()
{
    if (shouldShowKubiButton())
        showKubiButton();
    else
        hideKubiButton();
    auto camera = managers::cameraRemoteController();
    const uint32_t userId = stripActiveVideoId();
    auto button = std::dynamic_pointer_cast<VMButton>(viewWithTag(kKubiTag));
    if (!button || !camera || !camera->isKubiConnectedWithUserId(userId))
        return;
    const bool controlling = camera->canControlCameraOfID(userId);
    button->setTitle(VPBundleHelper::localizedString(controlling ? "Disconnect" : "Connect Kubi"));
    button->setNormalImage(VPConfImageHelper::getConfImage(controlling ? "camera_remote_controller_kubi_controlling"
                                                                       : "camera_remote_controller_kubi"));
    fitCameraButton(*button);
    // The two titles differ in width, and any layout done by showKubiButton used the old one, so a
    // visible button needs another pass. A hidden one takes no place and is skipped.
    if (!button->isHidden())
        relayoutUI();
}

void VPConfButtonContainer::onKubiButtonClicked()
{
    auto camera = managers::cameraRemoteController();
    const uint32_t userId = stripActiveVideoId();
    if (!camera || !camera->isKubiConnectedWithUserId(userId))
        return;
    // The direction comes from the current control state and not from the title: holding control
    // gives it up, otherwise it is requested. The title is not changed here; updateKubiButton does
    // that.
    if (camera->canControlCameraOfID(userId))
        camera->giveUpControlCameraOfUser(userId);
    else
        camera->requestControlCameraOfUser(userId);
}
