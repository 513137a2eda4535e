// The items of the meeting touch bar and the parts they are made of.
#include "toolbar/VPConfMainTouchBar.h"

#include <algorithm>

#include "breakout/VMBreakoutSessionMgr.h"
#include "chat/VPConfChatMgr.h"
#include "core/MeetingManagers.h"
#include "core/VPConfEventHandler.h"
#include "core/VPConfHelper.h"
#include "sharing/VMShareMgr.h"
#include "meetingwindow/VPConfMainWindow.h"
#include "toolbar/view/ToolbarLocalUser.h"
#include "ui/BindAction.h"
#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/ImageNames.h"
#include "ui/PopoverTouchBarItem.h"
#include "ui/SegmentedControl.h"
#include "ui/TextField.h"
#include "video/VPConfImageHelper.h"
#include "video/VPConfVideoMgr.h"
#include "VCommonUI/VMFunctions.h"
#include "VCommonUI/VMImageAdditions.h"
#include "VCommonUI/VMStringAttributes.h"
#include "VCommonUI/VMTouchBar.h"
#include "VCommonUI/VPBundleHelper.h"

namespace {

constexpr ui::Size kTouchBarImageSize { 20, 20 };
constexpr double kAVSegmentWidth = 56;
constexpr double kButtonMaxWidth = 64;
constexpr double kQuitFontSize = 15;

std::shared_ptr<ui::CustomTouchBarItem> touchBarItemWithView(const std::string& identifier, ui::ViewRef view)
{
    auto item = ui::CustomTouchBarItem::create(identifier);
    item->setView(std::move(view));
    return item;
}

// A copy drawn at the touch bar's image size.
ui::ImageRef touchBarSizedCopy(const ui::ImageRef& image)
{
    // setSize() changes the image it is called on, so the size goes on a copy and the source image
    // stays as it was. A null image gives null back.
    auto copy = image ? image->copy() : nullptr;
    if (copy)
        copy->setSize(kTouchBarImageSize);
    return copy;
}

void limitWidth(ui::Control& view, double maxWidth)
{
    // Shrinks or caps the width and leaves the height alone: a fitting width of 40 stays 40, one
    // of 90 becomes 64 with kButtonMaxWidth. It measures the control as it is now, so title and
    // image have to be set first.
    auto frame = view.frame();
    frame.size.width = std::min(view.fittingSize().width, maxWidth);
    view.setFrame(frame);
}

const char* audioImageName(const toolbar_state::LocalUser& me)
{
    // Not being allowed to talk outranks the audio type and the mute state.
    if (me.mayNotTalk())
        return "toolbar_noaudio_normal";
    // The names tell what a press will do, not the present state: a muted user on computer audio
    // gets "toolbar_unmute_voip_normal". An audio type other than computer or telephone falls
    // through to the no-audio image.
    if (me.audioType == toolbar_state::kAudioComputer)
        return me.muted ? "toolbar_unmute_voip_normal" : "toolbar_mute_voip_normal";
    if (me.audioType == toolbar_state::kAudioTelephone)
        return me.muted ? "toolbar_unmute_tele_normal" : "toolbar_mute_tele_normal";
    return "toolbar_noaudio_normal";
}

} // namespace

std::shared_ptr<ui::TouchBarItem> VPConfMainTouchBar::makeItemForIdentifier(ui::TouchBar& touchBar, const std::string& identifier)
{
    // Serves as delegate for this bar and the modal bar. Each call builds a fresh item, so the two
    // bars never share a view, and the update methods have to visit each bar's own copy. An
    // identifier not handled here gives null, as the popover's do.
    if (identifier == kTouchBarItemCofSegmentedAV)
        return makeAVItem();
    if (identifier == kTouchBarItemCofToggleSetting)
        return makeSettingItem();
    if (identifier == kTouchBarItemCofToggleChat)
        return makeChatItem();
    if (identifier == kTouchBarItemCofConnecting)
        return makeConnectingItem();
    // The bar the Control Strip brings up has no recording control.
    if (identifier == kTouchBarItemCofRecording)
        return &touchBar == this ? makeRecordingItem() : nullptr;
    if (identifier == kTouchBarItemCofShareScreen)
        return shareScreenItem();
    if (identifier == kTouchBarItemCofQuit)
        return makeQuitItem();
    if (identifier == kTouchBarItemESC)
        return makeESCItem();
    return nullptr;
}

std::shared_ptr<ui::TouchBarItem> VPConfMainTouchBar::makeAVItem()
{
    auto segments = ui::SegmentedControl::create();
    segments->setSegmentCount(2);
    auto audio = audioImage();
    auto video = videoImage();
    // audioImage() is null while there is no local user, and videoImage() is null if its picture
    // cannot be had; the stock templates keep the segments from starting out blank.
    segments->setImage(audio ? audio : NSTemplateImage(ui::ImageName::TouchBarCommunicationAudioTemplate), 0);
    segments->setImage(video ? video : NSTemplateImage(ui::ImageName::TouchBarCommunicationVideoTemplate), 1);
    // Momentary tracking makes the segments behave as two push buttons. Whether audio or video is
    // on is shown by the images, not by a segment staying selected.
    segments->setTrackingMode(ui::SegmentSwitchTracking::Momentary);
    segments->setSegmentStyle(ui::SegmentStyle::Separated);
    segments->setWidth(kAVSegmentWidth, 0);
    segments->setWidth(kAVSegmentWidth, 1);
    ui::bindAction(segments, self<VPConfMainTouchBar>(), &VPConfMainTouchBar::onToggleAV, "onToggleAV:");
    return touchBarItemWithView(kTouchBarItemCofSegmentedAV, segments);
}

std::shared_ptr<ui::TouchBarItem> VPConfMainTouchBar::makeSettingItem()
{
    auto button = ui::Button::buttonWithTitle({});
    button->setImage(NSTemplateImage(ui::ImageName::ActionTemplate));
    ui::bindAction(button, self<VPConfMainTouchBar>(), &VPConfMainTouchBar::onSettingButtonClicked, "onSettingButtonClicked:");
    // Comes after the image is set, since the width is measured from the button's content.
    limitWidth(*button, kButtonMaxWidth);
    return touchBarItemWithView(kTouchBarItemCofToggleSetting, button);
}

std::shared_ptr<ui::TouchBarItem> VPConfMainTouchBar::makeChatItem()
{
    auto button = ui::Button::buttonWithTitle("999");
    auto image = touchBarSizedCopy(newImageWithTintColor(VMImage("toolbar_chat_press"), ui::Color::orangeColor()));
    // A template image is drawn in the system's own colour, which would lose the orange tint.
    if (image)
        image->setTemplate(false);
    button->setImage(image);
    button->setImagePosition(ui::ImagePosition::ImageLeading);
    limitWidth(*button, kButtonMaxWidth);
    ui::bindAction(button, self<VPConfMainTouchBar>(), &VPConfMainTouchBar::onChatButtonClicked, "onChatButtonClicked:");
    // Replaces the measuring title before the item is shown, or hides the button when nothing is
    // unread.
    updateChatButton(*button);
    return touchBarItemWithView(kTouchBarItemCofToggleChat, button);
}

std::shared_ptr<ui::TouchBarItem> VPConfMainTouchBar::makeConnectingItem()
{
    return touchBarItemWithView(kTouchBarItemCofConnecting, ui::TextField::labelWithString(VMLocalized("Connecting...")));
}

std::shared_ptr<ui::TouchBarItem> VPConfMainTouchBar::makeRecordingItem()
{
    auto button = ui::Button::buttonWithTitle(VMLocalized("Record"));
    button->setImage(touchBarSizedCopy(VMTemplateImage("toolbar_start_recordlocal_press")));
    ui::bindAction(button, self<VPConfMainTouchBar>(), &VPConfMainTouchBar::onRecordButtonClicked, "onRecordButtonClicked:");
    // Remembered because onRecordButtonClicked() later fills and opens this popover, and the
    // record actions dismiss it. It gets no popover bar here, as the content depends on the
    // recording state at the press. Building the item again replaces the remembered one.
    m_recordPopoverItem = ui::PopoverTouchBarItem::create(kTouchBarItemCofRecording);
    m_recordPopoverItem->setCollapsedRepresentation(button);
    return m_recordPopoverItem;
}

std::shared_ptr<ui::PopoverTouchBarItem> VPConfMainTouchBar::shareScreenItem()
{
    auto item = ui::PopoverTouchBarItem::create(kTouchBarItemCofShareScreen);
    // The popover starts with an empty bar. The button below is what the user sees, and its press
    // goes to onShareButtonClicked(), bound in updateShareScreenButton().
    item->setPopoverTouchBar(VMTouchBar::touchaBar());
    auto button = ui::Button::buttonWithTitle({});
    updateShareScreenButton(*button);
    item->setCollapsedRepresentation(button);
    return item;
}

std::shared_ptr<ui::TouchBarItem> VPConfMainTouchBar::makeQuitItem()
{
    auto button = ui::Button::buttonWithTitle(VMLocalized(toolbar_state::leaveTitle()));
    ui::bindAction(button, self<VPConfMainTouchBar>(), &VPConfMainTouchBar::onLeaveButtonClicked, "onLeaveButtonClicked:");
    // Puts the styled title over the plain one. updateLeaveMeetingItem() uses the same helper, so
    // a refreshed button looks like a new one.
    setQuitTitle(*button);
    return touchBarItemWithView(kTouchBarItemCofQuit, button);
}

std::shared_ptr<ui::TouchBarItem> VPConfMainTouchBar::makeESCItem()
{
    auto window = confWindow();
    // Gives the button its first icon; without a meeting window it is the one for entering full
    // screen. Later changes come through updateEscapeKeyReplacementItem().
    const bool fullScreen = window && window->isFullScreen();
    auto button = ui::Button::buttonWithTitle({});
    button->setImage(NSTemplateImage(fullScreen ? ui::ImageName::TouchBarExitFullScreenTemplate : ui::ImageName::TouchBarEnterFullScreenTemplate));
    ui::bindAction(button, self<VPConfMainTouchBar>(), &VPConfMainTouchBar::onESC, "onESC:");
    return touchBarItemWithView(kTouchBarItemESC, button);
}

void VPConfMainTouchBar::setQuitTitle(ui::Button& button) const
{
    // Colour, font and alignment belong to the string and not to the button, so a new leave title
    // needs a whole new attributed string.
    button.setAttributedTitle(ui::AttributedString(
        VMLocalized(toolbar_state::leaveTitle()),
        stringAttributesWithColor(ui::Color::redColor(), ui::Font::systemFontOfSize(kQuitFontSize), ui::TextAlignment::Center)));
}

// Parts ---------------------------------------------------------------------------------

ui::ImageRef VPConfMainTouchBar::audioImage() const
{
    const auto me = toolbar_state::readLocalUser();
    // Null means there is no local user yet, which is different from a user without audio, who
    // gets the no-audio image.
    if (!me.exists)
        return nullptr;
    return touchBarSizedCopy(VPConfImageHelper::getConfImage(audioImageName(me)));
}

ui::ImageRef VPConfMainTouchBar::videoImage() const
{
    auto video = managers::confVideoMgr();
    // A missing video manager counts as video off and gives the start image. As with audio, the
    // image names the action a press will take.
    const bool on = video && video->isMyVideoTurnOn();
    auto image = touchBarSizedCopy(templatedImage(VPConfImageHelper::getConfImage(on ? "toolbar_stop_video_normal" : "toolbar_start_video_normal")));
    // Only the sized copy is changed, so that it is drawn with its own colours.
    if (image)
        image->setTemplate(false);
    return image;
}

void VPConfMainTouchBar::updateChatButton(ui::Button& button) const
{
    auto chat = managers::chatMgr();
    const int32_t unread = chat ? chat->getUnreadChatCount() : 0;
    // Set on every call in either direction, so a button hidden at zero returns with the next
    // message: 0 hides it, 3 shows it titled "3". While it is hidden the old title stays, unseen.
    button.setHidden(unread < 1);
    if (unread >= 1)
        button.setTitle(std::to_string(unread));
}

void VPConfMainTouchBar::updateShareScreenButton(ui::Button& button)
{
    // Runs for new buttons and again for shown ones on each share update. shared_from_this()
    // requires the button to be owned by a shared_ptr already.
    ui::bindAction(std::static_pointer_cast<ui::Button>(button.shared_from_this()), self<VPConfMainTouchBar>(),
                   &VPConfMainTouchBar::onShareButtonClicked, "onShareButtonClicked:");
    button.setImagePosition(ui::ImagePosition::ImageLeading);
    auto* helper = VPConfHelper::sharedConfHelper();
    // The same button is switched back and forth, so each branch has to set title, image and
    // colour; anything set in only one would linger after the change.
    if (helper && helper->isSendingSharing()) {
        button.setTitle(VMLocalized("LN_Stop_Desktop_17163"));
        button.setImage(NSTemplateImage(ui::ImageName::TouchBarRecordStopTemplate));
        button.setBezelColor(ui::Color::colorWithDeviceRed(0.89, 0.29, 0.25, 1));
    } else {
        button.setTitle(VMLocalized("LN_Share_Desktop_17163"));
        // Removes the stop icon left from the last share.
        button.setImage(nullptr);
        button.setBezelColor(ui::Color::colorWithCalibratedRed(0.27, 0.73, 0.26, 1));
    }
}
