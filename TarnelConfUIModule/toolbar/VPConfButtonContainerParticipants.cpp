// The strip's participant marks: the count of participants without video,
// which turns into the name of one of them while they talk, and the talking
// user shown to view-only attendees.
#include "toolbar/VPConfButtonContainer.h"

#include "VCommonUI/VMColor.h"
#include "VCommonUI/VMImageAdditions.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"
#include "business/IQorUser.h"
#include "business/QorConfRecords.h"
#include "core/MeetingManagers.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "meetingwindow/VMQuickStartMgr.h"
#include "toolbar/buttons/VMActiveTalkingButton.h"
#include "toolbar/topbar/VMConfTopbarView.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "video/VMConfWallViewController.h"

namespace {

// Runs two separate marks built by the same helper. The first is a button that shows the number of
// participants without video or, while one of them talks, that person's name;
// updateNoVideoTalkingUserName switches between the two, and the button itself remembers whose
// name it carries. An audio change of that person can turn it back to the count. The second is a
// label for the talking user, shown only while that user's video is not being received. Changes in
// either mark lead to a new layout of the strip.
constexpr int kTalkingButtonStyle = 6;
constexpr int32_t kNoAudioType = 2;

// The size is only a start, as the width is fitted whenever a title is set. Callers add the
// background colours, which differ between the two marks.
std::shared_ptr<VMActiveTalkingButton> makeTalkingButton(long tag)
{
    auto button = VMActiveTalkingButton::create(ui::Rect(0, 0, 225, 32));
    button->setTag(tag);
    button->setButtonStyle(kTalkingButtonStyle);
    button->setNormalTitleColor(ui::Color::whiteColor());
    button->setAlignment(ui::TextAlignment::Left);
    button->setLeftMargin(10);
    button->setRightMargin(10);
    return button;
}

// Hovering and pressing share one colour.
void setTalkingColours(VMButton& button, const char* normal, const char* active)
{
    button.setNormalBackgroundColor(VMColor::colorWithRGBString(normal));
    button.setHoverBackgroundColor(VMColor::colorWithRGBString(active));
    button.setPressBackgoundColor(VMColor::colorWithRGBString(active));
}

} // namespace

std::shared_ptr<VMActiveTalkingButton> VPConfButtonContainer::noVideoUserButton()
{
    return std::dynamic_pointer_cast<VMActiveTalkingButton>(viewWithTag(kNoVideoUserTag));
}

void VPConfButtonContainer::addNoVideoUserButton()
{
    auto button = makeTalkingButton(kNoVideoUserTag);
    button->setNormalBackgroundColor(ui::Color::colorWithSRGBRed(34 / 255.0, 34 / 255.0, 34 / 255.0, 1));
    button->setHoverBackgroundColor(ui::Color::colorWithSRGBRed(77 / 255.0, 77 / 255.0, 77 / 255.0, 1));
    button->setPressBackgoundColor(ui::Color::colorWithSRGBRed(77 / 255.0, 77 / 255.0, 77 / 255.0, 1));
    button->setFont(ui::Font::systemFontOfSize(12));
    button->setCenterMargin(10);
    button->setNormalImage(imageWithIndentifier("1006", ui::Color::whiteColor(), ui::Size(8, 8)));
    button->setImagePosition(ui::ImagePosition::ImageRight);
    ui::bindAction(button, self<VPConfButtonContainer>(), &VPConfButtonContainer::onClickNoVideoUserCount, "onClickNoVideoUserCount:");
    addSubview(button, ui::WindowOrderingMode::Above, nullptr);
}

void VPConfButtonContainer::showNoVideoUserCountButton()
{
    auto quickStart = managers::quickStartMgr();
    // While the quick start is on screen, a request to show the button hides it instead.
    if (quickStart && quickStart->isShowingQuickStart()) {
        hideNoVideoUserCountButton();
        return;
    }
    if (!noVideoUserButton()) {
        addNoVideoUserButton();
        // A new button has no title, so it is filled with the count before anyone sees it.
        updateNoVideoTalkingUserName(std::nullopt, 0);
    }
    noVideoUserButton()->setHidden(false);
    relayoutUI();
    updateTopbar();
}

// Hides the button but keeps it with its title for the next show; a button that was never made is
// left unmade.
void VPConfButtonContainer::hideNoVideoUserCountButton()
{
    auto button = noVideoUserButton();
    if (!button)
        return;
    button->setHidden(true);
    relayoutUI();
    updateTopbar();
}

void VPConfButtonContainer::updateTopbar()
{
    auto controller = toolbarController();
    // Either the controller or its top bar may be absent, in which case there is nothing to
    // refresh.
    if (auto topbar = controller ? controller->topbar() : nullptr)
        topbar->updateUI();
}

// Shows a talker's name or, failing that, the count. The name needs both a non-empty text and a
// non-zero id, so passing nullopt and 0 is how the other methods ask for the count.
void VPConfButtonContainer::updateNoVideoTalkingUserName(const std::optional<std::string>& name, uint32_t userId)
{
    auto button = noVideoUserButton();
    if (!button)
        return;
    if (name && !name->empty() && userId != 0) {
        button->setTitle(*name);
        button->setIsTalking(true);
        // Kept on the button so that updateNoVideoTalkingUserWhenAudioChanged can tell whether a
        // change concerns the person shown.
        button->setTalkingUserId(userId);
        setTalkingColours(*button, "2D90FF", "1A81FE");
        button->widthToFitWithMinWidth(0, 300);
    } else {
        VPConfHelper* helper = VPConfHelper::sharedConfHelper();
        // Reads 0 when there is no helper.
        const int32_t count = helper ? helper->getNoVideoUserCount() : 0;
        button->setTitle(VPBundleHelper::localizedString("Total non-video participants:") + " " + std::to_string(count));
        button->setIsTalking(false);
        button->setTalkingUserId(0);
        // The talking state has overwritten the colours, so the greys are set again here. 0.3 is
        // close to the 77/255, about 0.302, that the button is created with.
        button->setNormalBackgroundColor(ui::Color::colorWithDeviceWhite(34 / 255.0, 1));
        button->setHoverBackgroundColor(ui::Color::colorWithDeviceWhite(0.3, 1));
        button->setPressBackgoundColor(ui::Color::colorWithDeviceWhite(0.3, 1));
        button->widthToFit();
    }
    // Both branches change the button's width, so its neighbours must be placed again.
    relayoutUI();
}

void VPConfButtonContainer::updateNoVideoTalkingUserWhenAudioChanged(uint32_t userId)
{
    auto button = noVideoUserButton();
    VPConfHelper* helper = VPConfHelper::sharedConfHelper();
    VMUserHelper* users = VMUserHelper::sharedHelper();
    // Only the person whose name is on the button matters; audio changes of others are ignored.
    if (!button || !helper || !users || !helper->isSameUser(userId, button->talkingUserId()))
        return;
    IQorUser* user = users->getQorUserById(userId);
    if (!user)
        return;
    const QorAudioStatus_s* audio = user->GetAudioStatus();
    const QorVideoStatus_s* video = user->GetVideoStatus();
    // Missing audio status counts as silent, as do having no audio and being muted.
    const bool silent = !audio || audio->audioType == kNoAudioType || audio->isMuted;
    // A talker who starts sending video also gives way to the count, even when not muted, since
    // the button stands for people without video.
    if (silent || (video && video->isSending))
        updateNoVideoTalkingUserName(std::nullopt, 0);
}

void VPConfButtonContainer::removeNoVideoUserCountButton()
{
    // The next showNoVideoUserCountButton builds a new button after this.
    if (auto button = noVideoUserButton()) {
        button->cleanUp();
        button->removeFromSuperview();
    }
}

ui::Rect VPConfButtonContainer::getNoVideUserButtonFrame() const
{
    // The cast is needed because viewWithTag is not const; the button is only read here.
    auto button = const_cast<VPConfButtonContainer*>(this)->viewWithTag(kNoVideoUserTag);
    // A hidden button gives an empty rectangle, the same as a missing one, so callers never get a
    // stale frame.
    return button && !button->isHidden() ? button->frame() : ui::Rect();
}

// ---- The talking user for view-only attendees ----

void VPConfButtonContainer::try2ShowActiveTalkingViewForAttendee(uint32_t userId)
{
    VMUserHelper* users = VMUserHelper::sharedHelper();
    IQorUser* user = users ? users->getQorUserById(userId) : nullptr;
    // An unknown user, or one whose video is already being received, needs no label, so one left
    // from an earlier talker is taken away.
    if (!user || isReceivingVideoOf(userId)) {
        hideActiveTalkingViewForAttendee();
        return;
    }
    auto label = std::dynamic_pointer_cast<VMActiveTalkingButton>(viewWithTag(kTalkingUserTag));
    if (!label) {
        label = makeTalkingButton(kTalkingUserTag);
        setTalkingColours(*label, "2D90FF", "2D90FF");
        // The label only informs; no action is bound to it.
        label->setEnabled(false);
        addSubview(label);
    }
    const std::string name = user->GetScreenName().c_str();
    // Set on every call, because one label serves each talker in turn.
    label->setTitle(name);
    label->setIsTalking(true);
    label->setHidden(false);
    label->widthToFitWithMinWidth(0, 300);
    relayoutUI();
}

bool VPConfButtonContainer::isReceivingVideoOf(uint32_t userId) const
{
    auto gallery = managers::wallViewController();
    VPConfHelper* helper = VPConfHelper::sharedConfHelper();
    // When this cannot be found out the answer is no, so the talker's label is still shown.
    if (!gallery || !helper)
        return false;
    for (uint32_t receiving : gallery->getUserIDsForReceiving()) {
        if (helper->isSameUser(userId, receiving))
            return true;
    }
    return false;
}

void VPConfButtonContainer::hideActiveTalkingViewForAttendee()
{
    // Spares a layout pass when no label is on show.
    if (!isElementVisible(kTalkingUserTag))
        return;
    viewWithTag(kTalkingUserTag)->setHidden(true);
    relayoutUI();
}

void VPConfButtonContainer::removeActiveTalkingView()
{
    // The base button type is enough here, as only the clean-up is needed before the label leaves
    // the strip.
    if (auto label = std::dynamic_pointer_cast<VMButton>(viewWithTag(kTalkingUserTag))) {
        label->cleanUp();
        label->removeFromSuperview();
    }
}
