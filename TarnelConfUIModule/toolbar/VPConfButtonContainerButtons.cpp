// The strip's one-click buttons that follow the toolbar: unpin, back to the
// shared content, cancel the spotlight, and the encryption mark.
#include "toolbar/VPConfButtonContainer.h"

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMColor.h"
#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMRecordMgr.h"
#include "business/IQorConfContext.h"
#include "business/IQorVideoAPI.h"
#include "core/MeetingManagers.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/ImageView.h"
#include "video/VMConfWallViewController.h"
#include "video/VMPinVideoMgr.h"
#include "video/VPConfImageHelper.h"
#include "video/VPConfVideoThumbnailViewBarController.h"

namespace {

VPConfHelper* stripConfHelper() { return VPConfHelper::sharedConfHelper(); }

// Without a main UI manager the answer is false, so callers go on as if the window were not in
// gallery view.
bool stripInGallery()
{
    auto main = managers::mainUIMgr();
    return main && main->isWallViewMode();
}

} // namespace

// The controller is held weakly, so it may already be gone. That counts as a hidden toolbar, which
// keeps the buttons that follow the toolbar hidden too.
bool VPConfButtonContainer::isToolbarShown() const
{
    auto controller = toolbarController();
    return controller && !controller->isToolbarHidden();
}

// Builds a button and adds it to the strip, visible and not yet laid out. Callers check the tag
// first, since a second call would add a second view under the same tag. The action is bound to
// this strip, and the selector string goes along with it to bindAction.
std::shared_ptr<VMButton> VPConfButtonContainer::addDarkButton(long tag, const std::string& title, bool tinted,
                                                               void (VPConfButtonContainer::*action)(), const char* selector)
{
    auto button = VMButton::create(ui::Rect(10, 0, 170, 27));
    button->setTag(tag);
    button->setButtonStyle(VMButton::kStyleRounded);
    button->setCornerRadius(4);
    button->setNormalBackgroundColor(VMColor::colorWithRGBString("39394D99"));
    // The tinted variant keeps the base colour 39394D and changes only the last two digits, from
    // 99 at rest to BF on hover and E5 when pressed. The other variant switches to opaque greys.
    if (tinted) {
        button->setHoverBackgroundColor(VMColor::colorWithRGBString("39394DBF"));
        button->setPressBackgoundColor(VMColor::colorWithRGBString("39394DE5"));
    } else {
        button->setHoverBackgroundColor(ui::Color::colorWithDeviceRed(0.4, 0.4, 0.4, 1));
        button->setPressBackgoundColor(ui::Color::colorWithDeviceWhite(68.0 / 255.0, 1));
    }
    button->setNormalTitleColor(ui::Color::whiteColor());
    button->setPressTitleColor(ui::Color::whiteColor());
    button->setAutoresizingMask(ui::Autoresizing::MaxXMargin);
    button->setTitle(VPBundleHelper::localizedString(title));
    ui::bindAction(button, self<VPConfButtonContainer>(), action, selector);
    // The width can be measured only now that the title is set; it replaces the initial 170, while
    // the height stays 27.
    ui::Rect frame = button->frame();
    frame.size.width = button->fittingSize().width;
    button->setFrame(frame);
    addSubview(button);
    return button;
}

// False both for an element that was never created and for one that exists but is hidden, so
// callers need no separate existence check.
bool VPConfButtonContainer::isElementVisible(long tag)
{
    ui::ViewRef element = viewWithTag(tag);
    return element && !element->isHidden();
}

// Does not create anything: for an unknown tag the visibility step is skipped, though a requested
// layout still runs. Visibility changes before relayoutUI because the layout places the visible
// elements. Callers that change several elements can pass false and lay out once at the end.
void VPConfButtonContainer::setElementVisible(long tag, bool visible, bool relayout)
{
    if (ui::ViewRef element = viewWithTag(tag))
        element->setHidden(!visible);
    if (relayout)
        relayoutUI();
}

// ---- Unpin ----

bool VPConfButtonContainer::shouldShowUnlockButton() const
{
    // All conditions must hold together: a user pinned on the main window, active video showing
    // there, and the toolbar shown. A missing manager gives false.
    auto pins = managers::pinVideoMgr();
    auto main = managers::mainUIMgr();
    return pins && pins->hasPinUserOnMainWnd() && main && main->isWindowShowingActiveVideo() && isToolbarShown();
}

// Shows the button without testing shouldShowUnlockButton, so the caller decides.
// updateUnlockButton applies that test later.
void VPConfButtonContainer::showUnlockButton()
{
    if (!viewWithTag(kUnlockTag))
        addDarkButton(kUnlockTag, "LN_Unpin_Video_30742", false, &VPConfButtonContainer::onUnlock, "onUnlock:");
    setElementVisible(kUnlockTag, true, true);
}

void VPConfButtonContainer::hideUnlockButton() { setElementVisible(kUnlockTag, false, true); }

// Works only on a button that showUnlockButton has already made. Before that it neither creates
// one nor lays out the strip, even when relayout is true.
void VPConfButtonContainer::updateUnlockButton(bool relayout)
{
    if (viewWithTag(kUnlockTag))
        setElementVisible(kUnlockTag, shouldShowUnlockButton(), relayout);
}

void VPConfButtonContainer::onUnlock() { unlockUser(); }

void VPConfButtonContainer::unlockUser()
{
    // With no helper the count is 0, which is not 2, so the selection is cleared as in a larger
    // meeting.
    VPConfHelper* helper = stripConfHelper();
    const int32_t users = helper ? helper->getUserCount() : 0;
    if (auto pins = managers::pinVideoMgr())
        pins->unpinFoucsWnd();
    // In a meeting of two the strip's selection is the other person: keep it.
    if (users != 2) {
        if (auto thumbnails = managers::thumbnailController())
            thumbnails->cleanSelectedUser();
    }
    hideUnlockButton();
    if (auto record = managers::recordMgr())
        record->setRecordContent(0);
}

// ---- Back to the shared content ----

bool VPConfButtonContainer::shouldShowBacktoSharingButton() const
{
    // The shared content must be arriving for the main window while that window shows video;
    // otherwise there is nothing to switch back to.
    VPConfHelper* helper = stripConfHelper();
    auto main = managers::mainUIMgr();
    return isToolbarShown() && helper && helper->isReceivingSharing2MainWnd() && main && main->isWindowShowingVideo();
}

void VPConfButtonContainer::showBacktoSharingButton()
{
    if (!viewWithTag(kBacktoSharingTag))
        addDarkButton(kBacktoSharingTag, "Switch to Sharing Content", false, &VPConfButtonContainer::onBacktoSharingContent,
                      "onBacktoSharingContent:");
    setElementVisible(kBacktoSharingTag, true, true);
}

void VPConfButtonContainer::hideBacktoSharingButton() { setElementVisible(kBacktoSharingTag, false, true); }

// Like the unpin button, this one is re-evaluated only once it exists; showBacktoSharingButton
// creates it.
void VPConfButtonContainer::updateBacktoSharingButton(bool relayout)
{
    if (viewWithTag(kBacktoSharingTag))
        setElementVisible(kBacktoSharingTag, shouldShowBacktoSharingButton(), relayout);
}

void VPConfButtonContainer::onBacktoSharingContent()
{
    auto uiMgr = managers::uiMgr();
    VPConfHelper* helper = stripConfHelper();
    auto main = managers::mainUIMgr();
    const bool dual = uiMgr && uiMgr->isDualMode();
    // The call is a toggle, so the state is checked again at click time. If the window had already
    // left video, toggling would bring the video back instead of the shared content. In dual mode
    // nothing is toggled, but the button is still hidden.
    if (!dual && helper && helper->isReceivingSharing() && main && main->isWindowShowingVideo())
        main->toggleShowVideoWhenSharing();
    hideBacktoSharingButton();
}

// ---- Cancel the spotlight ----

bool VPConfButtonContainer::shouldShowLeaderModeButton() const
{
    VPConfHelper* helper = stripConfHelper();
    VMUserHelper* users = VMUserHelper::sharedHelper();
    if (!helper || !users || stripInGallery() || !isToolbarShown())
        return false;
    const bool mineSpotlighted = helper->isSpotlightVideoByUserId(users->getMyUserId());
    const bool leading = (helper->amIHost() || helper->amICoHost()) && helper->isLeadMode();
    return mineSpotlighted || leading;
}

void VPConfButtonContainer::showLeaderModeButton()
{
    if (!viewWithTag(kLeaderModeTag))
        addDarkButton(kLeaderModeTag, "Cancel the Spotlight Video", true, &VPConfButtonContainer::onLeaderMode, "onLeaderMode:");
    // No layout here, unlike hideLeaderModeButton, which lays out at once. updateLeaderShipStatus
    // calls this and then lays out itself if asked, so a direct caller must run relayoutUI.
    setElementVisible(kLeaderModeTag, true, false);
}

void VPConfButtonContainer::hideLeaderModeButton() { setElementVisible(kLeaderModeTag, false, true); }

void VPConfButtonContainer::updateLeaderShipStatus(bool relayout)
{
    // Until my own user record can be found, the role and spotlight state are not evaluated and
    // the button stays as it is; the requested layout is skipped as well.
    VMUserHelper* users = VMUserHelper::sharedHelper();
    if (!users || !users->getQorUserById(users->getMyUserId()))
        return;
    if (shouldShowLeaderModeButton())
        showLeaderModeButton();
    else
        setElementVisible(kLeaderModeTag, false, false);
    if (relayout)
        relayoutUI();
}

void VPConfButtonContainer::onLeaderMode()
{
    VPConfHelper* helper = stripConfHelper();
    if (IQorVideoAPI* video = helper ? helper->getVideoApi() : nullptr)
        video->SpotlightVideo(0, 0);
    // The button is hidden right away, without waiting for a later updateLeaderShipStatus call.
    hideLeaderModeButton();
}

// ---- End-to-end encryption mark ----

bool VPConfButtonContainer::shouldShowE2EView() const
{
    VPConfHelper* helper = stripConfHelper();
    IQorConfContext* context = helper ? helper->getConfContext() : nullptr;
    return context && context->IsE2EEncrypted();
}

// The icon is created on first use and kept. Neither this method nor hideE2EView lays out the
// strip, so updateE2EView can change visibility first and then run at most one layout.
void VPConfButtonContainer::showE2EView()
{
    if (!viewWithTag(kE2ETag)) {
        auto icon = ui::ImageView::create(ui::Rect(0, 0, 20, 20));
        icon->setTag(kE2ETag);
        icon->setImage(VPConfImageHelper::getConfImage("icon_topbar_e2e"));
        icon->setToolTip(VPBundleHelper::localizedString("Vela is using an end to end encrypted connection"));
        addSubview(icon);
    }
    setElementVisible(kE2ETag, true, false);
}

void VPConfButtonContainer::hideE2EView() { setElementVisible(kE2ETag, false, false); }

void VPConfButtonContainer::updateE2EView(bool relayout)
{
    if (shouldShowE2EView() && isToolbarShown())
        showE2EView();
    else
        hideE2EView();
    if (relayout)
        relayoutUI();
}
