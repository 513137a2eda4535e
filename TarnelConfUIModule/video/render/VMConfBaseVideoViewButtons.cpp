// The tile's overlay buttons: which show, in which form, and where.
#include "VCommonUI/VMButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "business/IQorUser.h"
#include "business/QorConfRecords.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "video/VMCameraControlHelper.h"
#include "video/render/VMConfBaseVideoView.h"
#include "video/VPConfImageHelper.h"
#include "video/VPConfLayoutMgr.h"
#include "video/VPConfVideoThumbnailViewBarController.h"
#include "video/VPFloatVideoPanel.h"
#include "video/VPUserListVideosMgr.h"
#include "video/minimal/VMConfSmallVideoItem.h"

namespace {

// The gap separates neighbouring buttons. The edges are the least distance from the tile's border,
// with a smaller one at the bottom. The indicator margin surrounds a button shown as a status
// picture.
constexpr double kTileButtonGap = 2;
constexpr double kTileEdge = 6;
constexpr double kTileBottomEdge = 3;
constexpr double kTileIndicatorMargin = 3;
// The audio type for which no mute or unmute button is offered.
constexpr int32_t kTileNoAudio = 2;

ui::ColorRef tileButtonBlue() { return ui::Color::colorWithCalibratedRed(45 / 255.0, 140 / 255.0, 1.0, 1.0); }

void setTileButtonMargins(VMButton& button, double margin)
{
    button.setLeftMargin(margin);
    button.setRightMargin(margin);
    button.setTopMargin(margin);
    button.setBottomMargin(margin);
}

} // namespace

// ---- Creation ------------------------------------------------------------------------------------------

std::shared_ptr<VMButton> VMConfBaseVideoView::addOverlayButton(long tag, ui::Size size, uint32_t autoresizing)
{
    // The button starts hidden at the origin. The update methods decide whether it shows, and
    // relayoutUI moves it only once it does.
    auto overlay = VMButton::create({ 0, 0, size.width, size.height });
    overlay->setTag(tag);
    overlay->setHidden(true);
    overlay->setNormalTitleColor(ui::Color::whiteColor());
    overlay->setButtonStyle(VMButton::kStyleRounded);
    overlay->setCornerRadius(3);
    overlay->setBackgroundColor(tileButtonBlue());
    overlay->setPressBackgoundColor(ui::Color::colorWithCalibratedRed(60 / 255.0, 108 / 255.0, 168 / 255.0, 1.0));
    overlay->setAutoresizingMask(autoresizing);
    addSubview(overlay);
    return overlay;
}

void VMConfBaseVideoView::initSubviews()
{
    namespace A = ui::Autoresizing;
    auto self = this->self<VMConfBaseVideoView>();
    // The masks name the margins that may stretch, so each button sticks to the opposite corner
    // when the tile resizes: the hand to the top left, mute and more to the top right, the Kubi
    // button to the bottom right.
    auto hand = addOverlayButton(kHandButtonTag, { 22, 22 }, A::MaxXMargin | A::MinYMargin);
    hand->setNormalImage(VPConfImageHelper::getConfImage("videoview_hand"));
    hand->setTitle(VPBundleHelper::localizedString("Lower Hand"));
    ui::bindAction(hand, self, &VMConfBaseVideoView::onHandButtonClicked, "onHandButtonClicked:");
    auto mute = addOverlayButton(kMuteButtonTag, { 23, 22 }, A::MinXMargin | A::MinYMargin);
    mute->setTitle(VPBundleHelper::localizedString("Unmute"));
    mute->setImagePosition(ui::ImagePosition::NoImage);
    ui::bindAction(mute, self, &VMConfBaseVideoView::onUnmuteButtonClicked, "onUnmuteButtonClicked:");
    auto more = addOverlayButton(kMoreButtonTag, { 23, 22 }, A::MinXMargin | A::MinYMargin);
    more->setNormalImage(VPConfImageHelper::getConfImage("videoview_more"));
    ui::bindAction(more, self, &VMConfBaseVideoView::onMoreButtonClicked, "onMoreButtonClicked:");
    auto kubi = addOverlayButton(kKubiButtonTag, { 23, 22 }, A::MinXMargin | A::MaxYMargin);
    kubi->setNormalImage(VPConfImageHelper::getConfImage("camera_remote_controller_kubi"));
    kubi->setTitle(VPBundleHelper::localizedString("Connect Kubi"));
    kubi->setImagePosition(ui::ImagePosition::ImageLeft);
    ui::bindAction(kubi, self, &VMConfBaseVideoView::onKubiButtonClicked, "onKubiButtonClicked:");
    // All four buttons are still hidden, so this moves none of them; it gives the video item its
    // first cover margins.
    relayoutUI();
}

// Finds a button among the direct subviews by its tag. The tile holds no pointers to its buttons,
// so the result is null before initSubviews and after cleanup, and callers have to test it.
std::shared_ptr<VMButton> VMConfBaseVideoView::button(long tag) const
{
    for (const auto& subview : subviews())
        if (subview->tag() == tag)
            return std::dynamic_pointer_cast<VMButton>(subview);
    return nullptr;
}

// ---- Conditions ---------------------------------------------------------------------------------

IQorUser* VMConfBaseVideoView::participant() const
{
    // Null without a helper or when the meeting does not know the tile's user; the conditions
    // below then answer no.
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper ? helper->getUserByID(m_userID) : nullptr;
}

bool VMConfBaseVideoView::ownParticipantExists() const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->getUserByID(helper->getMyUserID());
}

// Who may act on this tile's user: a host or co-host on anyone, and everyone else only on their
// own tile.
bool VMConfBaseVideoView::isPrivileged() const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    if (!helper)
        return false;
    auto* me = helper->getUserByID(helper->getMyUserID());
    return (me && (me->IsHost() || me->IsCoHost())) || helper->isMyUserID(m_userID);
}

bool VMConfBaseVideoView::isToolbarShown() const
{
    auto toolbar = managers::toolbarController();
    return toolbar && !toolbar->isToolbarHidden();
}

bool VMConfBaseVideoView::isSendingShare() const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isSendingSharing();
}

bool VMConfBaseVideoView::hasEnoughParticipants() const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    if (!helper)
        return false;
    const int32_t count = helper->getUserCount();
    // Two users are enough. One user is enough only in view-only mode, and zero never is. The
    // click handlers use this to gate the menu and pinning.
    return count > 1 || (count >= 1 && helper->isViewOnly());
}

bool VMConfBaseVideoView::shouldShowAudioButton() const
{
    auto* user = participant();
    if (!user || !ownParticipantExists() || !user->GetAudioStatus() || user->GetAudioStatus()->audioType == kTileNoAudio)
        return false;
    // An open participant menu keeps the button visible after the pointer has left the tile.
    // Without the menu, hovering counts only while the toolbar is shown or a share is being sent.
    return isPrivileged() && (isMenuOpen() || (isHovered() && (isToolbarShown() || isSendingShare())));
}

bool VMConfBaseVideoView::shouldShowHandsButton() const
{
    auto* user = participant();
    return user && user->IsHandRaised() && button(kHandButtonTag) && isPrivileged() && (isHovered() || isMenuOpen());
}

// The hand as a status picture. This can be true together with shouldShowHandsButton, when the
// menu is open and the pointer is elsewhere, so updateHandButton asks for the button form first.
bool VMConfBaseVideoView::shouldShowHandsIndicator() const
{
    auto* user = participant();
    return user && user->IsHandRaised() && button(kHandButtonTag) && isPrivileged() && !isHovered();
}

bool VMConfBaseVideoView::shouldShowKubiButton() const
{
    auto camera = managers::cameraRemoteController();
    if (!camera || !camera->isKubiConnectedWithUserId(m_userID))
        return false;
    const bool controlling = camera->canControlCameraOfID(m_userID);
    const bool inControl = camera->isCameraInControlWithUserId(m_userID);
    // A camera that is in control, but not by this user, gives no button. Sending a share also
    // rules out the button, though not the indicator below.
    return !(inControl && !controlling) && !isSendingShare() && (isHovered() || isMenuOpen());
}

bool VMConfBaseVideoView::shouldShowKubiIndicator() const
{
    auto camera = managers::cameraRemoteController();
    // The same control rule in its positive form: control is ours, or nobody has it. Hovering is
    // not tested, so this also holds while the full button shows, and updateKubiButtonIfRelayout
    // has to test the button first.
    return camera && camera->isKubiConnectedWithUserId(m_userID)
        && (camera->canControlCameraOfID(m_userID) || !camera->isCameraInControlWithUserId(m_userID));
}

// Narrow strip tiles beside a received share get smaller text when the hand and audio buttons must
// share the top row: 9 points for a muted user, whose button reads the longer "Unmute", and 10
// otherwise. In other cases the size is 12.
ui::FontRef VMConfBaseVideoView::getProperFont() const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    auto strip = managers::thumbnailController();
    if (helper && helper->isReceivingSharing() && strip && strip->isThumbVideoOnMainWindow() && shouldShowHandsButton()
        && shouldShowAudioButton())
        return ui::Font::systemFontOfSize(helper->isUserAudioMuted(m_userID) ? 9 : 10);
    return ui::Font::systemFontOfSize(12);
}

void VMConfBaseVideoView::fitWidth(VMButton& overlay)
{
    // The font goes first because the fitting size depends on it. Four points are added to the
    // width, so a fitting width of 40 gives 44; the height stays.
    overlay.setFont(getProperFont());
    overlay.setFrameSize({ overlay.fittingSize().width + 4, overlay.frame().size.height });
    overlay.setNeedsDisplay(true);
}

// ---- Refreshing each button -------------------------------------------------------------------------

void VMConfBaseVideoView::updateUnmuteButton()
{
    auto mute = button(kMuteButtonTag);
    auto* user = participant();
    if (!mute || !user)
        return;
    const bool show = shouldShowAudioButton();
    mute->setHidden(!show);
    if (!show)
        return;
    // The title names the action, not the state: a muted user's button reads "Unmute".
    const bool muted = user->GetAudioStatus() && user->GetAudioStatus()->isMuted;
    mute->setTitle(VPBundleHelper::localizedString(muted ? "Unmute" : "Mute"));
    fitWidth(*mute);
}

void VMConfBaseVideoView::updateMoreButton()
{
    auto more = button(kMoreButtonTag);
    auto* helper = VPConfHelper::sharedConfHelper();
    if (!more)
        return;
    // A view-only attendee gets no menu button, whatever the hover state.
    if (!helper || helper->isViewOnly()) {
        more->setHidden(true);
        return;
    }
    // The same visibility rule as for the audio button, but without its tests of privilege and
    // audio status.
    more->setHidden(!(isMenuOpen() || (isHovered() && (isToolbarShown() || isSendingShare()))));
}

void VMConfBaseVideoView::updateHandButton()
{
    auto hand = button(kHandButtonTag);
    if (!hand || !participant())
        return;
    // Three outcomes: a full button, a status picture, or hidden. The button form wins when both
    // conditions hold.
    const bool asButton = shouldShowHandsButton();
    if (!asButton && !shouldShowHandsIndicator()) {
        hand->setHidden(true);
        return;
    }
    showHandAs(asButton);
}

// Switches the hand between picture with title and picture alone. The caller has already checked
// that the button exists, and the width is fitted last, once form and margins are set.
void VMConfBaseVideoView::showHandAs(bool asButton)
{
    auto hand = button(kHandButtonTag);
    hand->setHidden(false);
    hand->setImagePosition(asButton ? ui::ImagePosition::ImageLeft : ui::ImagePosition::ImageOnly);
    setTileButtonMargins(*hand, asButton ? 0 : kTileIndicatorMargin);
    fitWidth(*hand);
}

// Picks the Kubi button's title, picture and form. Pass true when calling it alone; callers that
// refresh several buttons pass false and lay out once themselves.
void VMConfBaseVideoView::updateKubiButtonIfRelayout(bool relayout)
{
    auto kubi = button(kKubiButtonTag);
    auto camera = managers::cameraRemoteController();
    if (!kubi)
        return;
    // Control counts only while the user's Kubi is connected; otherwise the button offers to
    // connect.
    const bool controlling = camera && camera->isKubiConnectedWithUserId(m_userID) && camera->canControlCameraOfID(m_userID);
    kubi->setTitle(VPBundleHelper::localizedString(controlling ? "Disconnect Kubi" : "Connect Kubi"));
    kubi->setNormalImage(VPConfImageHelper::getConfImage(controlling ? "camera_remote_controller_kubi_controlling"
                                                                     : "camera_remote_controller_kubi"));
    const bool asButton = shouldShowKubiButton();
    if (!asButton && !shouldShowKubiIndicator())
        kubi->setHidden(true);
    else
        showKubiAs(asButton);
    if (relayout)
        relayoutUI();
}

void VMConfBaseVideoView::showKubiAs(bool asButton)
{
    auto kubi = button(kKubiButtonTag);
    kubi->setHidden(false);
    kubi->setImagePosition(asButton ? ui::ImagePosition::ImageLeft : ui::ImagePosition::ImageOnly);
    // Unlike the hand, the Kubi picture swaps the blue background for black when it is only an
    // indicator.
    kubi->setBackgroundColor(asButton ? tileButtonBlue() : ui::Color::blackColor());
    setTileButtonMargins(*kubi, asButton ? 0 : kTileIndicatorMargin);
    fitWidth(*kubi);
}

void VMConfBaseVideoView::updateUI()
{
    if (!participant())
        return;
    // Visibility and natural widths are settled first, resetButtonsFrameToFit then shrinks what
    // does not fit, and relayoutUI moves the result clear of a covering page arrow. Fitting
    // earlier would work with outdated widths.
    updateUnmuteButton();
    updateKubiButtonIfRelayout(false);
    updateMoreButton();
    updateHandButton();
    resetButtonsFrameToFit();
    relayoutUI();
}

void VMConfBaseVideoView::showRaiseHandButton()
{
    updateHandButton();
    relayoutUI();
}

// Does the same as showRaiseHandButton: updateHandButton reads the participant's current hand
// state, so that state, not the method called, decides whether the hand shows.
void VMConfBaseVideoView::hideRaiseHandButton()
{
    updateHandButton();
    relayoutUI();
}

// A zero rectangle tells onMoreButtonClicked to open the menu at the mouse instead.
ui::Rect VMConfBaseVideoView::moreButtonFrame() const
{
    auto more = button(kMoreButtonTag);
    auto layout = managers::layoutMgr();
    if (!more || more->isHidden() || !layout)
        return {};
    return layout->getRectInScreenForView(more.get());
}

// ---- Widths and places --------------------------------------------------------------------------------

void VMConfBaseVideoView::resetButtonsFrameToFit()
{
    const double height = bounds().size.height;
    // x is the right limit for the next button and moves left past a visible more button. In a
    // tile 100 wide with a more button of 23 it goes from 94 to 71.
    double x = bounds().size.width - kTileEdge;
    auto more = button(kMoreButtonTag);
    if (more && !more->isHidden()) {
        x -= more->frame().size.width;
        more->setFrameOrigin({ x, height - more->frame().size.height - kTileEdge });
    }
    auto hand = button(kHandButtonTag);
    fitMuteButton(x, hand && !hand->isHidden());
    fitHandButton();
}

// The mute button gives way first: beside a visible hand it leaves the
// hand its least width and turns the hand into its picture alone.
void VMConfBaseVideoView::fitMuteButton(double& x, bool handVisible)
{
    auto mute = button(kMuteButtonTag);
    if (!mute || mute->isHidden())
        return;
    double width = mute->frame().size.width;
    const double room = x - width - kTileButtonGap;
    // With x = 71 and a mute button of 60, the room is 71 - 60 - 2 = 9, less than the 28 a hand
    // needs. The mute button shrinks to 71 - 2 - 22 - 6 = 41 and starts at 28.
    if (handVisible && room < getMinHandsButtonWidth() + kTileEdge) {
        width = x - kTileButtonGap - getMinHandsButtonWidth() - kTileEdge;
        auto hand = button(kHandButtonTag);
        hand->setImagePosition(ui::ImagePosition::ImageOnly);
        hand->setFrameSize({ hand->fittingSize().width + 4, hand->frame().size.height });
    } else if (!handVisible && room < 0) {
        // Without a hand, the button takes all that is left up to the edge: x = 50 gives a width
        // of 42, starting at 6.
        width = x - kTileButtonGap - kTileEdge;
    }
    const double height = mute->frame().size.height;
    mute->setFrame({ x - width - kTileButtonGap, bounds().size.height - height - kTileEdge, width, height });
}

void VMConfBaseVideoView::fitHandButton()
{
    auto hand = button(kHandButtonTag);
    if (!hand || hand->isHidden())
        return;
    double width = hand->frame().size.width;
    const double height = hand->frame().size.height;
    auto mute = button(kMuteButtonTag);
    auto more = button(kMoreButtonTag);
    // The hand is cut to end one gap before its neighbour. With mute starting at 28, a hand of 26
    // would reach 32, so it becomes 28 - 2 - 6 = 20. Mute is tested first because it lies nearer
    // than the more button.
    if (mute && !mute->isHidden() && mute->frame().origin.x < width + kTileEdge)
        width = mute->frame().origin.x - kTileButtonGap - kTileEdge;
    else if (more && !more->isHidden() && more->frame().origin.x < width + kTileEdge)
        width = more->frame().origin.x - kTileButtonGap - kTileEdge;
    hand->setFrame({ kTileEdge, bounds().size.height - height - kTileEdge, width, height });
}

// A page arrow of the floating strip over the tile pushes the buttons away from it.
void VMConfBaseVideoView::coverMargins(double& left, double& right, double& top, double& bottom) const
{
    // If any link of this chain is missing, or no arrow covers the tile, the caller's default
    // margins stay.
    auto strip = managers::thumbnailController();
    auto manager = strip ? strip->videosMgr() : nullptr;
    auto panel = manager ? manager->userList() : nullptr;
    auto layout = managers::layoutMgr();
    if (!panel || !layout)
        return;
    const auto cover = panel->checkIfCoverVideoByPrevBar(layout->getRectInScreenForView(this));
    if (!cover)
        return;
    const double width = cover->coverWidth;
    // A previous arrow covers the left side, or the top in a vertical strip; the other arrow
    // covers the right or the bottom. A previous arrow 20 wide in a horizontal strip makes the
    // left margin 26.
    if (cover->isPrevious)
        (cover->isVertical ? top : left) = width + kTileEdge;
    else if (cover->isVertical)
        bottom = width + kTileBottomEdge;
    else
        right = width + kTileEdge;
}

void VMConfBaseVideoView::relayoutUI()
{
    double left = kTileEdge;
    double right = kTileEdge;
    double top = kTileEdge;
    double bottom = kTileBottomEdge;
    coverMargins(left, right, top, bottom);
    // The item receives only what the arrow adds: a left margin of 26 is passed as 20, and an
    // uncovered tile passes zeros.
    if (m_videoItem)
        m_videoItem->setInfoViewCover(left - kTileEdge, bottom - kTileBottomEdge);
    placeButtons(left, right, top, bottom);
}

void VMConfBaseVideoView::placeButtons(double left, double right, double top, double bottom)
{
    const ui::Size size = bounds().size;
    // The more button has to be placed first, since it moves x only when visible and mute is
    // placed from x. In a tile 200 wide with a right margin of 6, a mute button of 60 starts at
    // 109 beside a more button of 23, and at 132 without it.
    double x = size.width - right;
    auto place = [&](long tag, auto origin) {
        auto overlay = button(tag);
        // Only origins change here; the widths stay as resetButtonsFrameToFit left them.
        if (overlay && !overlay->isHidden())
            overlay->setFrameOrigin(origin(overlay->frame().size));
    };
    place(kMoreButtonTag, [&](ui::Size s) {
        x -= s.width;
        return ui::Point { x, size.height - s.height - top };
    });
    place(kMuteButtonTag, [&](ui::Size s) { return ui::Point { x - s.width - kTileButtonGap, size.height - s.height - top }; });
    place(kHandButtonTag, [&](ui::Size s) { return ui::Point { left, size.height - s.height - top }; });
    place(kKubiButtonTag, [&](ui::Size s) { return ui::Point { size.width - s.width - right, bottom }; });
}
