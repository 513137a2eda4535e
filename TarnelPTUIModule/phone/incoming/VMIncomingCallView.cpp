#include "phone/incoming/VMIncomingCallView.h"

#include "VCommonUI/VPBundleHelper.h"
#include "core/PTManagers.h"
#include "core/VMBuddyAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "phone/VMSIPCallHelper.h"
#include "phone/VMSIPCallItem.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/Gradient.h"
#include "ui/GraphicsContext.h"
#include "ui/Window.h"
#include "ui/WindowController.h"

namespace {

ui::ColorRef incomingCallSRGB(double red, double green, double blue, double alpha = 1)
{
    return ui::Color::colorWithSRGBRed(red / 255, green / 255, blue / 255, alpha);
}

ui::TextFieldRef incomingCallLabel(const ui::Rect& frame, std::string_view fontName, double size)
{
    auto label = ui::TextField::labelWithString({});
    label->setFrame(frame);
    label->setFont(ui::Font::fontWithNameOrSystemFont(fontName, size));
    label->setTextColor(incomingCallSRGB(57, 57, 77));
    label->setAlignment(ui::TextAlignment::Center);
    label->setEditable(false);
    label->setBordered(false);
    label->setDrawsBackground(false);
    return label;
}

void incomingCallPlaceButton(VMGradientButton& button, double x, double y, double width, std::string_view font)
{
    button.setFrame(ui::Rect(x, y, width, button.frame().size.height));
    button.setFont(ui::Font::fontWithNameOrSystemFont(font, 13));
}

} // namespace

std::shared_ptr<VMIncomingCallView> VMIncomingCallView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMIncomingCallView> view(new VMIncomingCallView(frame));
    view->initSubviews();
    return view;
}

void VMIncomingCallView::initSubviews()
{
    const double width = frame().size.width;
    const double height = frame().size.height;
    m_peerName = incomingCallLabel(ui::Rect(0, 32, width, 28), "SFUIText-Semibold", 20);
    m_callTxtTip = incomingCallLabel(ui::Rect(3, m_peerName->frame().maxY() + 6, width, 18), "SFUIText-Regular", 13);
    m_callImageTip = ui::ImageView::create(ui::Rect((width - kImageSize) / 2, (height - kImageSize - 30) / 2, kImageSize, kImageSize));
    m_callImageTip->setImage(VPBundleHelper::getImageByName("callin"));
    m_callImageTip->setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::MaxXMargin | ui::Autoresizing::MinYMargin
                                        | ui::Autoresizing::MaxYMargin);
    m_declineBtn = makeButton(ui::Rect((width - 230) / 2, height - kButtonHeight - 30, kButtonWidth, kButtonHeight), "Decline");
    m_declineBtn->setBorderColor(incomingCallSRGB(204, 53, 53, 0.6));
    m_declineBtn->setNormalGradient(ui::Gradient::create(incomingCallSRGB(235, 90, 90), incomingCallSRGB(240, 96, 96)));
    m_declineBtn->setPressedGradient(ui::Gradient::create(incomingCallSRGB(204, 53, 53), incomingCallSRGB(204, 53, 53)));
    m_acceptBtn = makeButton(ui::Rect(m_declineBtn->frame().maxX() + 30, m_declineBtn->frame().origin.y, kButtonWidth, kButtonHeight),
                             "Accept");
    m_acceptBtn->setBorderColor(incomingCallSRGB(67, 161, 72, 0.4));
    m_acceptBtn->setNormalGradient(
        ui::Gradient::create(incomingCallSRGB(116, 194, 120), 0.02, incomingCallSRGB(99, 181, 104), 0.98));
    m_acceptBtn->setPressedGradient(ui::Gradient::create(incomingCallSRGB(39, 147, 45), incomingCallSRGB(39, 147, 45)));
    for (const ui::ViewRef& view : { ui::ViewRef(m_peerName), ui::ViewRef(m_callTxtTip), ui::ViewRef(m_callImageTip),
                                     ui::ViewRef(m_declineBtn), ui::ViewRef(m_acceptBtn) })
        addSubview(view);
    const auto owner = self<VMIncomingCallView>();
    ui::bindAction(m_acceptBtn, owner, &VMIncomingCallView::onAcceptBtnClicked, "onAcceptBtnClicked:");
    ui::bindAction(m_declineBtn, owner, &VMIncomingCallView::onDeclineBtnClicked, "onDeclineBtnClicked:");
    resetButtonsFrame();
}

std::shared_ptr<VMGradientButton> VMIncomingCallView::makeButton(const ui::Rect& frame, const char* title)
{
    auto button = VMGradientButton::create(frame);
    button->setTitle(VPBundleHelper::localizedString(title));
    button->setNormalTitleColor(ui::Color::whiteColor());
    button->setBorderWidth(1);
    button->setCornerRadius(3);
    button->setButtonStyle(1);
    button->setButtonType(ui::ButtonType::MomentaryPushIn);
    return button;
}

void VMIncomingCallView::drawRect(const ui::Rect&)
{
    if (auto* context = ui::GraphicsContext::current()) {
        context->setFillColor(ui::Color::whiteColor());
        context->fillRect(bounds());
    }
}

void VMIncomingCallView::updateUI()
{
    auto sip = ptmanagers::sipCallHelper();
    const auto call = sip ? sip->activeCallItem() : nullptr;
    if (!call || call->callID.value_or("").empty())
        return;
    auto messenger = ptmanagers::messengerAdapter();
    const auto buddy = messenger ? messenger->getBuddyBySipPhone(call->peerNumber) : nullptr;
    const std::string screenName = buddy ? buddy->getScreenName().value_or("") : std::string();
    m_peerName->setStringValue(!screenName.empty() ? screenName : call->peerNumber.value_or(""));
    resetButtonsFrame();
}

void VMIncomingCallView::resetButtonsFrame()
{
    m_callTxtTip->setStringValue(VPBundleHelper::localizedString("is calling..."));
    auto sip = ptmanagers::sipCallHelper();
    if (sip && sip->isInMeetingWithAudioOn()) {
        incomingCallPlaceButton(*m_acceptBtn, kStackedButtonX, kStackedButtonY, kStackedButtonWidth, "SFUIText-Medium");
        incomingCallPlaceButton(*m_declineBtn, kStackedButtonX, kStackedButtonY + m_acceptBtn->frame().size.height + kStackedButtonGap,
                                kStackedButtonWidth, "SFUIText-Medium");
        m_acceptBtn->setTitle(VPBundleHelper::localizedString("Hold meeting audio and Anwser"));
    } else {
        incomingCallPlaceButton(*m_declineBtn, kDeclineX, kSideBySideY, kButtonWidth, "SFUIText-Regular");
        incomingCallPlaceButton(*m_acceptBtn, kAcceptX, kSideBySideY, kButtonWidth, "SFUIText-Regular");
        m_acceptBtn->setTitle(VPBundleHelper::localizedString("Accept"));
    }
    m_acceptBtn->setNormalTitleColor(ui::Color::whiteColor());
}

VMIncomingCallAnswering* VMIncomingCallView::answering() const
{
    const auto controller = window() ? window()->windowController() : nullptr;
    return dynamic_cast<VMIncomingCallAnswering*>(controller.get());
}

void VMIncomingCallView::onAcceptBtnClicked()
{
    if (VMIncomingCallAnswering* target = answering())
        target->onAcceptBtnClicked();
}

void VMIncomingCallView::onDeclineBtnClicked()
{
    if (VMIncomingCallAnswering* target = answering())
        target->onDeclineBtnClicked();
}

void VMIncomingCallView::cleanUp()
{
    for (const auto& button : { m_acceptBtn, m_declineBtn })
        if (button)
            button->cleanUp();
    for (const ui::ViewRef& view : { ui::ViewRef(m_peerName), ui::ViewRef(m_callTxtTip), ui::ViewRef(m_callImageTip),
                                     ui::ViewRef(m_declineBtn), ui::ViewRef(m_acceptBtn) })
        if (view)
            view->removeFromSuperview();
}
