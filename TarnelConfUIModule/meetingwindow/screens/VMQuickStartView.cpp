/*
 * Builds the quick-start screen once in create and afterwards only refreshes and moves its parts.
 * updateUI sets subtitle, sizes and visibility from the meeting's managers, and relayoutUI then
 * places whatever is visible, so a change in visibility needs a relayoutUI call to close or open
 * the gap in the row. The large buttons are found by tag among the subviews, not kept in fields.
 * Clicks go on to the quick-start manager, which is held weakly and may be gone.
 */
#include "meetingwindow/screens/VMQuickStartView.h"

#include <cmath>

#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMAudioMgr.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "core/MeetingManagers.h"
#include "core/VMUserHelper.h"
#include "meetingwindow/VMQuickStartMgr.h"
#include "meetingwindow/screens/MeetingScreenDoubleClick.h"
#include "meetingwindow/screens/VMQuickStartButton.h"
#include "sharing/VMShareMgr.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/BindAction.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "video/VMActiveSpeakerTextView.h"
#include "video/VPConfImageHelper.h"

namespace {

constexpr double kQuickStartButtonGap = 50;
constexpr double kQuickStartButtonPitch = 230;
constexpr double kTalkingWidth = 240;
constexpr double kTalkingHeight = 40;

bool inBreakoutSession()
{
    // Without a breakout manager the user counts as being in the main meeting.
    auto breakout = managers::BOMgr();
    return breakout && breakout->isBOSession();
}

bool screenShareDisabled()
{
    auto share = managers::shareMgr();
    return share && share->isScreenShareDisabled();
}

void hideToolbarTips()
{
    if (auto toolbar = managers::toolbarController())
        toolbar->hideAllTips();
}

bool isVisibleButton(const std::shared_ptr<VMQuickStartButton>& button) { return button && !button->isHidden(); }

} // namespace

std::shared_ptr<VMQuickStartView> VMQuickStartView::create(const ui::Rect& frame, const std::shared_ptr<VMQuickStartMgr>& manager)
{
    // The view is built here and not in the constructor because makeButtons calls self(), which
    // needs a shared pointer that already owns the view.
    std::shared_ptr<VMQuickStartView> view(new VMQuickStartView(frame));
    // The manager has to be stored before makeCopyURLButton runs, as that locks it to bind the
    // click; with no manager the button is made without an action.
    view->m_quickStartMgr = manager;
    view->m_showCopyURLTip = false;
    view->prepareAttributes();
    view->makeCopyURLButton();
    view->makeButtons();
    view->setAccessibilityRole("AXStaticText");
    // Last, since it replaces the provisional positions the buttons were created with.
    view->relayoutUI();
    return view;
}

VMQuickStartView::VMQuickStartView(const ui::Rect& frame)
    : ui::View(frame)
{
}

void VMQuickStartView::prepareAttributes()
{
    const auto grey = ui::Color::colorWithCalibratedWhite(0.1, 1);
    m_titleAttributes.font = ui::Font::fontWithNameOrSystemFont("Lucida Grande", 15);
    m_titleAttributes.foregroundColor = grey;
    m_contentAttributes.font = ui::Font::fontWithNameOrSystemFont("Lucida Grande", 13);
    m_contentAttributes.foregroundColor = grey;
    // The stand-in's fonts have no trait conversion: the sans family's
    // italic face stands for the italic form.
    m_tipCopyURLAttributes.font = ui::Font::fontWithNameOrSystemFont("LiberationSans-Italic", 13);
    m_tipCopyURLAttributes.foregroundColor = grey;
}

void VMQuickStartView::makeCopyURLButton()
{
    m_buttonCopyURL = VMButton::create(ui::Rect(0, 0, 200, 23));
    // This click goes straight to the manager, while the large buttons call the view first so that
    // it can hide the toolbar tips.
    if (auto manager = m_quickStartMgr.lock())
        ui::bindAction(m_buttonCopyURL, manager, &VMQuickStartMgr::onCopyURL, "onCopyURL:");
    m_buttonCopyURL->setTitle(VPBundleHelper::localizedString("Copy URL"));
    m_buttonCopyURL->setNormalTitleColor(ui::Color::colorWithDeviceRed(0.28, 0.60, 1.0, 1));
    m_buttonCopyURL->setFont(ui::Font::fontWithNameOrSystemFont("Lucida Grande", 12));
    m_buttonCopyURL->setPressTitleColor(ui::Color::blackColor());
    m_buttonCopyURL->setBackgroundColor(ui::Color::clearColor());
    m_buttonCopyURL->setPressBackgoundColor(ui::Color::clearColor());
    m_buttonCopyURL->setAlignment(ui::TextAlignment::Left);
    m_buttonCopyURL->setLeftMargin(10);
    m_buttonCopyURL->setBordered(false);
    // Title and font must be set before this measurement. The extra 10 matches the left margin: a
    // 60 point title gives a 70 point button in place of the initial 200.
    m_buttonCopyURL->setFrameSize(ui::Size(m_buttonCopyURL->getTitleStringWidth() + 10.0, 23));
    m_buttonCopyURL->setAccessibilityRole("AXButton");
    m_buttonCopyURL->setAccessibilityDescription(VPBundleHelper::localizedString("button"));
    addSubview(m_buttonCopyURL);
}

std::shared_ptr<VMQuickStartButton> VMQuickStartView::makeButton(long tag, const ui::Rect& frame, const std::string& title,
                                                                 const std::string& imageStem)
{
    auto button = VMQuickStartButton::create(frame);
    // The tag is the only handle the view keeps on the button; buttonWithTag, and through it the
    // layout and the detail text, depend on it.
    button->setTag(tag);
    button->setNormalImage(VPConfImageHelper::getConfImage(imageStem + "_default"));
    button->setHoverImage(VPConfImageHelper::getConfImage(imageStem + "_click"));
    button->setPressImage(VPConfImageHelper::getConfImage(imageStem + "_hover"));
    button->setDisableImage(VPConfImageHelper::getConfImage(imageStem + "_disable"));
    button->setTitle(VPBundleHelper::localizedString(title));
    button->setNormalTitleColor(ui::Color::blackColor());
    button->setPressTitleColor(ui::Color::grayColor());
    button->setImagePosition(ui::ImagePosition::ImageAbove);
    button->setBordered(false);
    // All four margins are flexible and the size is not, so a resize of the parent never stretches
    // the button.
    button->setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::MaxXMargin | ui::Autoresizing::MinYMargin
                                | ui::Autoresizing::MaxYMargin);
    addSubview(button);
    return button;
}

void VMQuickStartView::makeButtons()
{
    auto self = this->self<VMQuickStartView>();
    auto audio = makeButton(JoinAudio, ui::Rect(0, 0, 180, 180), "Join Audio", "WebMeeting_Audio");
    ui::bindAction(audio, self, &VMQuickStartView::onAudioOptionButtonClicked, "onAudioOptionButtonClicked:");
    // The choice is made once, when the view is built. updateUI can hide or show an existing share
    // button but does not create one that was left out here.
    const bool withShare = !screenShareDisabled() && !inBreakoutSession();
    if (withShare) {
        auto share = makeButton(Share, ui::Rect(230, 0, 180, 160), "LN_Share_21795", "WebMeeting_Screen");
        ui::bindAction(share, self, &VMQuickStartView::onShareButtonClicked, "onShareButtonClicked:");
    }
    // Columns start 230 apart, so invite takes the second column when there is no share button.
    auto invite = makeButton(Invite, ui::Rect(withShare ? 460 : 230, 0, 180, 160), "Invite Others", "WebMeeting_invite");
    ui::bindAction(invite, self, &VMQuickStartView::onInviteButtonClicked, "onInviteButtonClicked:");
    const ui::Size size = frame().size;
    // The y axis points up: a bottom edge 47 below the top and a height of 40 leave 7 points free
    // above. The view starts hidden and updateUI decides when it shows.
    m_talkingTextView = VMActiveSpeakerTextView::create(
        ui::Rect((size.width - kTalkingWidth) / 2, size.height - 47, kTalkingWidth, kTalkingHeight));
    m_talkingTextView->setHidden(true);
    addSubview(m_talkingTextView);
}

std::shared_ptr<VMQuickStartButton> VMQuickStartView::buttonWithTag(long tag) const
{
    for (const auto& subview : subviews())
        if (auto button = std::dynamic_pointer_cast<VMQuickStartButton>(subview); button && button->tag() == tag)
            return button;
    return nullptr;
}

int VMQuickStartView::getShowingButtonCount() const
{
    int count = 0;
    for (long tag : { JoinAudio, Share, Invite })
        count += isVisibleButton(buttonWithTag(tag)) ? 1 : 0;
    return count;
}

void VMQuickStartView::setFrame(const ui::Rect& frame)
{
    // The base class must take the new size first, since relayoutUI reads it from bounds().
    ui::View::setFrame(frame);
    relayoutUI();
}

// Refresh and layout -------------------------------------------------------------------------------

void VMQuickStartView::updateUI()
{
    auto manager = m_quickStartMgr.lock();
    if (auto audio = buttonWithTag(JoinAudio)) {
        // Left empty when neither kind of audio is connected, which clears an earlier subtitle.
        // Computer audio is named first if both are connected.
        std::optional<std::string> subtitle;
        if (manager && manager->isVoipConnected())
            subtitle = VPBundleHelper::localizedString("Computer Audio Connected");
        else if (manager && manager->isTeleConnected())
            subtitle = VPBundleHelper::localizedString("Phone Connected");
        audio->setSubTitle(subtitle);
        // The new width changes only this button; its neighbours keep their places until
        // relayoutUI runs.
        audio->setFrameSize(ui::Size(audio->getBtnWidth(), audio->frame().size.height));
        audio->setNeedsDisplay(true);
    }
    if (auto share = buttonWithTag(Share))
        share->setHidden(screenShareDisabled());
    if (auto invite = buttonWithTag(Invite))
        invite->setHidden(inBreakoutSession());
    auto audioMgr = managers::audioMgr();
    // While the user is joined through third-party telephony, the line's visibility is left as it
    // is. Otherwise it shows once there are at least two users.
    if (m_talkingTextView && !(audioMgr && audioMgr->isJoin3rdPartyTele())) {
        auto* users = VMUserHelper::sharedHelper();
        m_talkingTextView->setHidden(!users || users->getAllUserCount() < 2);
    }
}

void VMQuickStartView::relayoutUI()
{
    // With no visible button the method stops here, so the talking line and the copy button also
    // keep their places.
    const int count = getShowingButtonCount();
    if (count == 0)
        return;
    const ui::Size size = bounds().size;
    // The pitch is a 180 point button plus a 50 point gap, and the last gap is taken off: three
    // buttons need 3 * 230 - 50 = 640. In a view 1000 wide the row starts at x = 180.
    const double rowWidth = count * kQuickStartButtonPitch - kQuickStartButtonGap;
    double x = std::max(0.0, std::trunc((size.width - rowWidth) / 2));
    // The row sits 60 points below the middle to leave room for the details: a height of 600 gives
    // 160. A small view clamps to 0, so the row's origin does not go negative.
    const double y = std::max(0.0, std::trunc((size.height - 160) / 2 - 60));
    if (auto audio = buttonWithTag(JoinAudio); isVisibleButton(audio)) {
        // The audio button is created 180 high and the others 160. Starting it 20 lower brings all
        // their top edges level, as y - 20 + 180 equals y + 160.
        audio->setFrameOrigin(ui::Point(x, y - 20));
        // The real width is used, so an audio button widened for its subtitle pushes the next ones
        // to the right and does not overlap them.
        x += audio->frame().size.width + kQuickStartButtonGap;
    }
    if (auto share = buttonWithTag(Share); isVisibleButton(share)) {
        share->setFrameOrigin(ui::Point(x, y));
        x += share->frame().size.width + kQuickStartButtonGap;
    }
    if (auto invite = buttonWithTag(Invite))
        invite->setFrameOrigin(ui::Point(x, y));
    if (m_talkingTextView)
        m_talkingTextView->setFrame(ui::Rect((size.width - kTalkingWidth) / 2, size.height - 47, kTalkingWidth, kTalkingHeight));
    // Must follow the placing of the audio button, because the copy button's position is derived
    // from that button's frame.
    relayoutCopyURLButton();
}

void VMQuickStartView::relayoutCopyURLButton()
{
    if (!m_buttonCopyURL)
        return;
    const ui::Point base = getBaseInfoPoint();
    // One row above the participant ID. The offset of 170 plus the button's left margin of 10 puts
    // its title at 180, in line with the detail values.
    m_buttonCopyURL->setFrameOrigin(ui::Point(base.x + 170, base.y + 30));
    // In a breakout session this row shows the room's name, and while the note is up it shows the
    // note, so the button makes way for both.
    m_buttonCopyURL->setHidden(inBreakoutSession() || m_showCopyURLTip);
}

// The "copied" note ---------------------------------------------------------------------------------

void VMQuickStartView::switch2ShowCopyURLTip(bool autoRemove)
{
    // The flag must be set before relayoutUI, which reads it to hide the copy button; drawInfoText
    // reads it to draw the note.
    m_showCopyURLTip = true;
    setNeedsDisplay(true);
    relayoutUI();
    if (autoRemove)
        startCopyURLTimer();
}

void VMQuickStartView::startCopyURLTimer()
{
    // Dropping the pending timer leaves just one running: copies at 0 and 6 seconds remove the
    // note at 16, not at 10.
    m_copyURLTimer.cancelAll();
    // The weak reference keeps a waiting timer from holding the view alive.
    std::weak_ptr<VMQuickStartView> weak = self<VMQuickStartView>();
    m_copyURLTimer.timer(kCopiedNoteSeconds, false, [weak](base::Timer&) {
        if (auto view = weak.lock())
            view->onCopyURLTimer();
    });
}

void VMQuickStartView::onCopyURLTimer()
{
    m_copyURLTimer.cancelAll();
    m_showCopyURLTip = false;
    setNeedsDisplay(true);
    relayoutUI();
}

// Actions ------------------------------------------------------------------------------------------------

void VMQuickStartView::onAudioOptionButtonClicked(ui::Button& /*sender*/)
{
    hideToolbarTips();
    // After cleanUp, or once the manager is gone, a click does no more than hide the tips; the
    // other two actions follow the same pattern.
    if (auto manager = m_quickStartMgr.lock())
        manager->onOpenAudioOption();
}

void VMQuickStartView::onShareButtonClicked(ui::Button& /*sender*/)
{
    hideToolbarTips();
    if (auto manager = m_quickStartMgr.lock())
        manager->onScreenShare();
}

void VMQuickStartView::onInviteButtonClicked(ui::Button& /*sender*/)
{
    hideToolbarTips();
    if (auto manager = m_quickStartMgr.lock())
        manager->onInvite();
}

void VMQuickStartView::mouseDown(const ui::Event& event) { toggleMeetingFullScreenOnDoubleClick(event, window()); }

void VMQuickStartView::activeSpeakerChanged()
{
    if (m_talkingTextView)
        m_talkingTextView->updateActiveSpeakerName();
}

void VMQuickStartView::cleanUp()
{
    // The timer goes first so that it cannot fire into a view being taken apart. The methods that
    // use the pointers cleared below test them, so late layout or speaker calls do nothing with
    // them.
    m_copyURLTimer.cancelAll();
    m_quickStartMgr.reset();
    m_buttonCopyURL = nullptr;
    if (m_talkingTextView) {
        m_talkingTextView->cleanUp();
        m_talkingTextView->removeFromSuperview();
        m_talkingTextView = nullptr;
    }
}
