/*
 * Builds the four buttons of the mini toolbar, binds them to the toolbar's controller and later
 * adjusts their look and visibility. The buttons are made once, from create; after that each
 * update finds its button by tag and asks the audio, video or meeting helper for the present
 * state. The strip does not watch those states, so a change shows only when the matching update is
 * called.
 */
#include "video/minimal/VMConfMiniVideoToolbar.h"

#include "VCommonUI/VMColor.h"
#include "VCommonUI/VMMouseDownCanMoveWindowButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMAudioMgr.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "video/minimal/VMConfMiniVideoToolbarController.h"
#include "video/VPConfImageHelper.h"
#include "video/VPConfVideoMgr.h"

namespace {

constexpr double kMiniToolbarButtonWidth = 60;

struct MiniToolbarButtonLook {
    const char* image;
    const char* toolTip;
};

// The audio button's look for the user's own audio state.
MiniToolbarButtonLook miniToolbarAudioLook(const VMAudioMgr& audio)
{
    // Tested first, since the mute state and the kind of audio matter only to a user who has
    // joined.
    if (!audio.isJoinAudio())
        return { "icon_mininal_toolbar_start_audio_normal", "Join Audio" };
    // The look names the change on offer, not the state: a muted VoIP user sees "Unmute My Audio".
    // Whoever joined by other means than VoIP gets the phone wording.
    const bool muted = audio.isSelfMuted();
    if (audio.isJoinAudioByVoip())
        return muted ? MiniToolbarButtonLook { "icon_mininal_toolbar_unmute_audio_normal", "Unmute My Audio" }
                     : MiniToolbarButtonLook { "icon_mininal_toolbar_mute_audio_normal", "Mute My Audio" };
    return muted ? MiniToolbarButtonLook { "icon_mininal_toolbar_unmute_phone_normal", "Unmute My Phone" }
                 : MiniToolbarButtonLook { "icon_mininal_toolbar_mute_phone_normal", "Mute My Phone" };
}

} // namespace

std::shared_ptr<VMConfMiniVideoToolbar> VMConfMiniVideoToolbar::create(const std::shared_ptr<base::Object>& controller,
                                                                       const ui::Rect& frame)
{
    std::shared_ptr<VMConfMiniVideoToolbar> strip(new VMConfMiniVideoToolbar(controller, frame));
    strip->addToolbarButtons();
    return strip;
}

void VMConfMiniVideoToolbar::addToolbarButtons()
{
    m_drawBackground = true;
    // The buttons are 60 wide: the first two touch, the later ones leave one point between them,
    // and the last ends at 182 + 60 = 242, the width the strip needs.
    addButton(kSwitchUITag, 0, "icon_mininal_toolbar_arraw_down_normal", nullptr);
    addButton(kAudioTag, 60, "icon_mininal_toolbar_start_audio_normal", "Mute My Audio");
    addButton(kVideoTag, 121, "icon_mininal_toolbar_mute_video_normal", "Stop Video");
    addButton(kExitTag, 182, "icon_mininal_toolbar_exit_normal", "Exit Minimal Video");
}

void VMConfMiniVideoToolbar::addButton(long tag, double x, const char* image, const char* toolTip)
{
    auto button = VMMouseDownCanMoveWindowButton::create(ui::Rect(x, 0, kMiniToolbarButtonWidth, bounds().height()));
    button->setTag(tag);
    button->setImagePosition(ui::ImagePosition::ImageOnly);
    button->setPressBackgoundColor(VMColor::colorWithRGBString("2D8CFF"));
    button->setHoverBackgroundColor(VMColor::colorWithRGBString("666674"));
    addSubview(button);
    // Must follow setTag and addSubview, because setButtonLook finds the button by its tag among
    // the strip's views.
    setButtonLook(tag, image, toolTip);
    using Controller = VMConfMiniVideoToolbarController;
    // The controller is held as a plain base object, so its concrete type is recovered here to
    // bind its methods.
    auto owner = std::dynamic_pointer_cast<Controller>(controller());
    switch (tag) {
    case kSwitchUITag: ui::bindAction(button, owner, &Controller::onSwitchUILayout, "onSwitchUILayout:"); break;
    case kAudioTag: ui::bindAction(button, owner, &Controller::onMuteAudio, "onMuteAudio:"); break;
    case kVideoTag: ui::bindAction(button, owner, &Controller::onMuteVideo, "onMuteVideo:"); break;
    // Any tag without a case of its own lands here, so a new button needs a case or its click
    // would leave minimal mode.
    default: ui::bindAction(button, owner, &Controller::onExitMinimalMode, "onExitMinimalMode:"); break;
    }
}

// Null when no view has the tag or the view is of another class; callers check for it.
std::shared_ptr<VMMouseDownCanMoveWindowButton> VMConfMiniVideoToolbar::buttonWithTag(long tag)
{
    return std::dynamic_pointer_cast<VMMouseDownCanMoveWindowButton>(viewWithTag(tag));
}

void VMConfMiniVideoToolbar::setButtonLook(long tag, const char* image, const char* toolTip)
{
    auto button = buttonWithTag(tag);
    if (!button)
        return;
    button->setImage(VPConfImageHelper::getConfImage(image));
    // A null tool tip leaves the present one in place; the switch button gets its first from
    // updateButtonSwitchUI.
    if (toolTip)
        button->setToolTip(VPBundleHelper::localizedString(toolTip));
}

void VMConfMiniVideoToolbar::drawRect(const ui::Rect& /*dirtyRect*/)
{
    auto* context = ui::GraphicsContext::current();
    if (!m_drawBackground || !context)
        return;
    context->setFillColor(ui::Color::blackColor()->colorWithAlphaComponent(0.7));
    context->fillRect(bounds());
}

// The flag is read only in drawRect, so the strip must be redrawn for the background to come or
// go.
void VMConfMiniVideoToolbar::updateButtons2CompactMode(bool compact)
{
    m_drawBackground = !compact;
    updateButtonSwitchUI(compact);
    setNeedsDisplay(true);
}

void VMConfMiniVideoToolbar::updateButtonSwitchUI(bool compact)
{
    if (compact)
        setButtonLook(kSwitchUITag, "icon_mininal_toolbar_arraw_up_normal", "Show Video");
    else
        setButtonLook(kSwitchUITag, "icon_mininal_toolbar_arraw_down_normal", "Hide Video");
    // Only the two outer buttons of the strip change their style with the mode; audio and video
    // keep theirs.
    if (auto button = buttonWithTag(kSwitchUITag))
        button->setButtonStyle(compact ? 4 : 0);
    if (auto button = buttonWithTag(kExitTag))
        button->setButtonStyle(compact ? 3 : 0);
}

void VMConfMiniVideoToolbar::updateButtonAudio()
{
    auto audio = managers::audioMgr();
    if (!audio)
        return;
    const auto look = miniToolbarAudioLook(*audio);
    setButtonLook(kAudioTag, look.image, look.toolTip);
    // Visibility here follows the joined state alone, while showButtonWithTag sets the same flag
    // from its argument and the view-only state. The later call wins, so the order of the two
    // matters.
    if (auto button = buttonWithTag(kAudioTag))
        button->setHidden(!audio->isJoinAudio());
}

void VMConfMiniVideoToolbar::updateButtonVideo()
{
    auto video = managers::confVideoMgr();
    if (!video)
        return;
    // As with audio, the look offers the opposite of the present state: video that is on shows
    // "Stop Video".
    if (video->isMyVideoTurnOn())
        setButtonLook(kVideoTag, "icon_mininal_toolbar_mute_video_normal", "Stop Video");
    else
        setButtonLook(kVideoTag, "icon_mininal_toolbar_unmute_video_normal", "Start Video");
}

// Hidden and shown again at once, so that the button drops its hover look.
void VMConfMiniVideoToolbar::updateButtonExitMinimal()
{
    if (auto button = buttonWithTag(kExitTag)) {
        button->setHidden(true);
        button->setHidden(false);
    }
}

// Leaves out the switch button, which stays in reach while the others are hidden.
void VMConfMiniVideoToolbar::showControlButtons(bool show)
{
    for (long tag : { kAudioTag, kVideoTag, kExitTag })
        showButtonWithTag(tag, show);
}

// A view-only user has no audio or video of their own to switch.
void VMConfMiniVideoToolbar::showButtonWithTag(long tag, bool show)
{
    auto button = buttonWithTag(tag);
    if (!button)
        return;
    auto* helper = VPConfHelper::sharedConfHelper();
    const bool viewOnly = helper && helper->isViewOnly();
    // For a view-only user, show = true brings back the exit button but keeps audio and video
    // hidden. Without a helper the user counts as a full participant.
    button->setHidden(!show || (viewOnly && (tag == kAudioTag || tag == kVideoTag)));
}
