/*
 * Lays out the compact call form and passes its two buttons on to the controller of the window it
 * sits in. create() builds the labels and picture first and then the buttons, whose positions are
 * worked out downward from the picture. updateUI() fills in the caller afterwards. The view keeps
 * no link to the controller but looks it up at each click, so it must be in a window for the
 * buttons to have an effect.
 */
#include "mainwindow/calls/VPIncomingVideoCallView.h"

#include "VCommonUI/VMColor.h"
#include "VCommonUI/VPBundleHelper.h"
#include "core/PTManagers.h"
#include "core/VMBuddyAdapter.h"
#include "core/VPAvatarLoader.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/Gradient.h"
#include "ui/Window.h"
#include "ui/WindowController.h"

namespace {

constexpr const char* kVideoCallText = "invites you to a 1 on 1 video call...";
constexpr const char* kVoiceCallText = "invites you to a 1 on 1 voice call...";

ui::TextFieldRef incomingLabel(const ui::Rect& frame, std::string_view fontName, double size, std::string text)
{
    auto label = ui::TextField::labelWithString(std::move(text));
    label->setFrame(frame);
    // When the named font is not available the system font is used at the same size.
    label->setFont(ui::Font::fontWithNameOrSystemFont(fontName, size));
    label->setTextColor(NSColorRGB(57, 57, 77));
    label->setAlignment(ui::TextAlignment::Center);
    label->setEditable(false);
    label->setBordered(false);
    label->setDrawsBackground(false);
    return label;
}

} // namespace

std::shared_ptr<VPIncomingVideoCallView> VPIncomingVideoCallView::create(const ui::Rect& frame)
{
    std::shared_ptr<VPIncomingVideoCallView> view(new VPIncomingVideoCallView(frame));
    // The order is fixed: makeButtons reads the picture's frame, which makeLabels creates. Both
    // run after construction because binding the actions needs a shared pointer that already owns
    // the view.
    view->makeLabels();
    view->makeButtons();
    return view;
}

void VPIncomingVideoCallView::makeLabels()
{
    // The view is flipped, so y grows downward. At width 280 the name takes y 30 to 55, the call
    // text 61 to 78, and the 80 point picture starts at x 100 and ends at y 180.
    const double width = frame().size.width;
    m_nameLabel = incomingLabel(ui::Rect(5, 30, width - 10, 25), "SFUIText-Semibold", 20, {});
    // The video wording stands until updateUI finds the caller and chooses between the two texts.
    m_callLabel = incomingLabel(ui::Rect(5, m_nameLabel->frame().maxY() + 6, width - 10, 17), "SFUIText-Regular", 13,
                                VPBundleHelper::localizedString(kVideoCallText));
    m_avatarView = VMPTRoundImageView::create(ui::Rect((width - kAvatarSize) / 2, 100, kAvatarSize, kAvatarSize));
    addSubview(m_nameLabel);
    addSubview(m_callLabel);
    addSubview(m_avatarView);
}

void VPIncomingVideoCallView::makeButtons()
{
    // With the picture ending at 180, Accept covers 205 to 241 and Decline 252 to 288, which
    // leaves 12 points below in a form 300 high. A larger picture or button pushes Decline towards
    // the edge.
    m_acceptButton = makeButton(m_avatarView->frame().maxY() + 25, "End phone call and Start a meeting");
    m_acceptButton->setBorderColor(NSColorRGBA(67, 161, 72, 0.4));
    m_acceptButton->setNormalGradient(ui::Gradient::create(NSColorRGB(116, 194, 120), 0.02, NSColorRGB(99, 181, 104), 0.98));
    // The same colour at both ends gives a flat fill while pressed.
    m_acceptButton->setPressedGradient(ui::Gradient::create(NSColorRGB(39, 147, 45), NSColorRGB(39, 147, 45)));
    m_declineButton = makeButton(m_acceptButton->frame().maxY() + 11, "Decline");
    m_declineButton->setBorderColor(NSColorRGBA(204, 53, 53, 0.6));
    m_declineButton->setNormalGradient(ui::Gradient::create(NSColorRGB(235, 90, 90), NSColorRGB(240, 96, 96)));
    m_declineButton->setPressedGradient(ui::Gradient::create(NSColorRGB(204, 54, 53), NSColorRGB(204, 54, 53)));
    const auto owner = self<VPIncomingVideoCallView>();
    ui::bindAction(m_acceptButton, owner, &VPIncomingVideoCallView::onAccept, "clickedAcceptBtn:");
    ui::bindAction(m_declineButton, owner, &VPIncomingVideoCallView::onDecline, "clickedDeclineBtn:");
}

// The button is added to the view here, so callers set only its colours and action. Its width is
// the view's less 20 points on each side, for example 240 of 280.
std::shared_ptr<VMGradientButton> VPIncomingVideoCallView::makeButton(double y, const std::string& title)
{
    auto button = VMGradientButton::create(ui::Rect(20, y, frame().size.width - 40, kButtonHeight));
    button->setTitle(VPBundleHelper::localizedString(title));
    button->setNormalTitleColor(ui::Color::whiteColor());
    button->setDisableBackgroundColor(ui::Color::grayColor());
    button->setCornerRadius(3);
    button->setBorderWidth(1);
    button->setButtonType(ui::ButtonType::MomentaryPushIn);
    button->setButtonStyle(VMButton::kStyleRounded);
    // Only the margins may stretch, so the button keeps its size when the view is resized.
    button->setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::MaxXMargin | ui::Autoresizing::MaxYMargin);
    addSubview(button);
    return button;
}

void VPIncomingVideoCallView::updateUI(const std::optional<std::string>& jid, const std::optional<std::string>& name,
                                       bool isOnlyAudio)
{
    // The name is set before the contact lookup, so a caller who is not found is still named.
    m_nameLabel->setStringValue(name.value_or(""));
    auto messenger = ptmanagers::messengerAdapter();
    // A missing messenger or ID gives no contact, and the early return then leaves picture and
    // call text as they were.
    const auto buddy = messenger && jid ? messenger->getBuddyByJID(jid) : nullptr;
    if (!buddy)
        return;
    const auto& path = buddy->getLocalPicturePath();
    // A downloaded picture with a usable path comes first, then one generated from the name and
    // ID. With no name either, the image is cleared so that an earlier caller's does not remain.
    if (buddy->isPictureDownloaded() && path && !path->empty())
        m_avatarView->setImage(VPAvatarLoader::imageWithPath(path));
    else if (name && !name->empty())
        m_avatarView->setImage(VMPTRoundImageView::generateFixedSizeImageWithName(*name, jid.value_or("")));
    else
        m_avatarView->setImage(nullptr);
    m_callLabel->setStringValue(VPBundleHelper::localizedString(isOnlyAudio ? kVoiceCallText : kVideoCallText));
}

void VPIncomingVideoCallView::cleanup()
{
    for (const auto& button : { m_acceptButton, m_declineButton })
        if (button)
            button->cleanUp();
    // The picture view is used without a check because create() has always made it.
    m_avatarView->cleanup();
}

VPIncomingCallAnswering* VPIncomingVideoCallView::answering() const
{
    const auto controller = window() ? window()->windowController() : nullptr;
    // The cast gives null when the view is in no window, or when the window's controller does not
    // answer calls; the click then does nothing.
    return dynamic_cast<VPIncomingCallAnswering*>(controller.get());
}

void VPIncomingVideoCallView::onAccept()
{
    if (VPIncomingCallAnswering* target = answering())
        target->clickedAcceptBtn();
}

void VPIncomingVideoCallView::onDecline()
{
    if (VPIncomingCallAnswering* target = answering())
        target->clickedDeclineBtn();
}
