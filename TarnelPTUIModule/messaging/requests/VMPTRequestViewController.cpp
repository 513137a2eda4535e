/*
 * Builds one contact-request row in code, fills it from the request and its buddy, and answers its
 * buttons. Creating the controller loads the controls but does not fill them; updateView does
 * that, choosing a layout by the request's status and type. The first button has two jobs,
 * accepting a pending request and opening a chat once it is accepted. A click changes the stored
 * status only after the messenger has taken the answer, and then runs updateView again.
 */
#include "messaging/VMPTRequestViewController.h"

#include "VCommonUI/VMPTRoundImageView.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/NotificationCenter.h"
#include "core/PTManagers.h"
#include "core/VMBuddyAdapter.h"
#include "core/VPAvatarLoader.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VMSubscribeRequestAdapter.h"
#include "messaging/requests/VMPTRequestView.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Font.h"

namespace {

// The row as the "RequestView" nib lays it out: a 90-point card in a
// 110-point row, the buttons in the card's band.
constexpr double kRowWidth = 380;
constexpr double kRowHeight = 110;
// Equals the bottom that VMPTRequestView::drawRect works out for a row of this height, here 10, so
// the controls line up with the painted card.
constexpr double kCardBottom = (kRowHeight - VMPTRequestView::kCardHeight) / 2;
// Distance from the row's centre to each button, so two buttons stand 32 points apart.
constexpr double kButtonGap = 16;

ui::ColorRef gray(double white) { return ui::Color::colorWithCalibratedWhite(white, 1); }
ui::ColorRef calibrated(double red, double green, double blue)
{
    return ui::Color::colorWithCalibratedRed(red / 255.0, green / 255.0, blue / 255.0, 1);
}

std::string rowText(const char* english) { return VPBundleHelper::localizedString(english); }

ui::TextFieldRef requestLabel(const ui::Rect& frame)
{
    auto field = ui::TextField::create(frame);
    field->setEditable(false);
    field->setBordered(false);
    field->setBezeled(false);
    field->setDrawsBackground(false);
    return field;
}

ui::AttributedString rowButtonTitle(const char* english, ui::ColorRef color)
{
    return ui::AttributedString(rowText(english),
                                ui::TextAttributes { .font = ui::Font::boldSystemFontOfSize(12), .foregroundColor = color });
}

ui::ColorRef acceptColor() { return calibrated(46, 144, 251); }

} // namespace

std::shared_ptr<VMPTRequestViewController> VMPTRequestViewController::initWithRequestInfo(
    std::shared_ptr<VMSubscribeRequestAdapter> request)
{
    std::shared_ptr<VMPTRequestViewController> controller(new VMPTRequestViewController());
    controller->m_requestInfo = std::move(request);
    // Asking for the view makes it load now, so the controls exist before updateView uses them. It
    // has to wait until the shared pointer owns the controller, since loadView calls self().
    controller->view();
    return controller;
}

VMPTRequestViewController::~VMPTRequestViewController() = default;

void VMPTRequestViewController::loadView()
{
    auto row = VMPTRequestView::create(ui::Rect(0, 0, kRowWidth, kRowHeight));
    m_imageView = VMPTRoundImageView::create(ui::Rect(16, kCardBottom + 42, 40, 40));
    m_name = requestLabel(ui::Rect(64, kCardBottom + 62, kRowWidth - 100, 18));
    m_info = requestLabel(ui::Rect(64, kCardBottom + 42, kRowWidth - 100, 16));
    // The 24-point buttons sit 4 points above the card's bottom, which leaves 4 points free above
    // them in the 32-point band.
    m_firstButton = ui::Button::create(ui::Rect(110, kCardBottom + 4, 80, 24));
    m_secondButton = ui::Button::create(ui::Rect(210, kCardBottom + 4, 80, 24));
    m_closeButton = ui::Button::create(ui::Rect(kRowWidth - 26, kCardBottom + 70, 16, 16));
    for (const ui::ViewRef& view : std::initializer_list<ui::ViewRef> { m_imageView, m_name, m_info, m_firstButton,
                                                                         m_secondButton, m_closeButton })
        row->addSubview(view);
    // The row must be set before awakeFromNib, which gets it back through view().
    setView(row);
    ui::bindAction(m_firstButton, self<VMPTRequestViewController>(), &VMPTRequestViewController::clickFirstButton,
                   "clickFirstButton:");
    ui::bindAction(m_secondButton, self<VMPTRequestViewController>(), &VMPTRequestViewController::clickSecondButton,
                   "clickSecondButton:");
    ui::bindAction(m_closeButton, self<VMPTRequestViewController>(), &VMPTRequestViewController::removeView,
                   "removeView:");
    awakeFromNib();
}

void VMPTRequestViewController::awakeFromNib()
{
    m_closeButton->setImage(VPBundleHelper::getImageByName("Clear_normal"));
    m_closeButton->setAlternateImage(VPBundleHelper::getImageByName("Clear_press"));
    m_closeButton->setBezelColor(ui::Color::whiteColor());
    // Stays hidden until the mouse enters the row, which reaches hideRemoveButton through the
    // controller link set below.
    m_closeButton->setHidden(true);
    m_firstButton->setBezelColor(gray(240.0 / 255.0));
    m_secondButton->setBezelColor(gray(240.0 / 255.0));
    m_secondButton->setHidden(true);
    // Turned on only by an accept click in this row; see showAccepted.
    m_enableChat = false;
    m_info->setTextColor(gray(155.0 / 255.0));
    if (auto row = std::dynamic_pointer_cast<VMPTRequestView>(view()))
        row->setController(self<VMPTRequestViewController>());
}

// ---- Filling the row ----

void VMPTRequestViewController::updateView()
{
    auto adapter = ptmanagers::messengerAdapter();
    // With no request, messenger or known buddy the row keeps what it showed before.
    if (!m_requestInfo || !adapter)
        return;
    auto buddy = adapter->getBuddyByJID(m_requestInfo->requestID());
    if (!buddy)
        return;
    fillAvatar(*buddy);
    fillName(*buddy);
    const int32_t status = m_requestInfo->requestStatus();
    // A pending request of type 0 is one the user can answer; a pending request of another type
    // was sent by the user and only waits. A status other than the three handled here changes the
    // avatar and name but not the buttons or info text.
    if (status == kPending && m_requestInfo->requestType() == 0)
        showPendingReceived();
    else if (status == kPending)
        showPendingSent();
    else if (status == kAccepted)
        showAccepted(*buddy);
    else if (status == kDeclined)
        showDeclined();
    // Changing the band only stores a flag in the row, so the row has to be repainted for it to
    // show.
    view()->setNeedsDisplay(true);
}

// Tries the downloaded picture first, then an image made from the screen name, then the loader's
// normal image. If none is available the image view keeps its current picture.
void VMPTRequestViewController::fillAvatar(const VMBuddyAdapter& buddy)
{
    ui::ImageRef picture = buddy.m_isPictureDownloaded ? VPAvatarLoader::imageWithPath(buddy.m_localPicturePath) : nullptr;
    if (picture) {
        m_imageView->setImage(picture);
    } else if (!buddy.m_screenName.value_or("").empty()) {
        m_imageView->generateImageWithName(*buddy.m_screenName, buddy.m_jID.value_or(""));
    } else if (auto fallback = VPAvatarLoader::normalImage(buddy.m_localPicturePath)) {
        m_imageView->setImage(fallback);
    }
}

void VMPTRequestViewController::fillName(const VMBuddyAdapter& buddy)
{
    const std::string screenName = buddy.m_screenName.value_or("");
    const std::string email = buddy.m_email.value_or("");
    // With neither name nor email the label keeps its earlier text.
    if (screenName.empty() && email.empty())
        return;
    ui::AttributedString text(screenName, ui::TextAttributes { .font = ui::Font::boldSystemFontOfSize(13),
                                                               .foregroundColor = gray(0.2) });
    // The email is added as a second run so that it can have its own font and a lighter gray.
    if (!email.empty())
        text.append(" (" + email + ")",
                    ui::TextAttributes { .font = ui::Font::systemFontOfSize(12), .foregroundColor = gray(74.0 / 255.0) });
    m_name->setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
    m_name->setAttributedStringValue(text);
}

void VMPTRequestViewController::setBackShown(bool shown)
{
    if (auto row = std::dynamic_pointer_cast<VMPTRequestView>(view()))
        row->setShowBack(shown);
}

void VMPTRequestViewController::showPendingReceived()
{
    m_firstButton->setHidden(false);
    m_secondButton->setHidden(false);
    m_firstButton->setAttributedTitle(rowButtonTitle("Accept", acceptColor()));
    m_secondButton->setAttributedTitle(rowButtonTitle("Decline", gray(0.2)));
    // Both buttons are sized before they are placed, because the first one's position depends on
    // its width. In a 380-point row the centre is 190: a 60-point first button goes to x 114 and
    // ends at 174, and the second starts at 206.
    m_firstButton->sizeToFit();
    m_secondButton->sizeToFit();
    const double centre = view()->bounds().width() / 2;
    const double y = m_firstButton->frame().origin.y;
    m_firstButton->setFrameOrigin({ centre - kButtonGap - m_firstButton->frame().width(), y });
    m_secondButton->setFrameOrigin({ centre + kButtonGap, y });
    m_info->setStringValue(rowText("requests to add you as a contact"));
}

void VMPTRequestViewController::showPendingSent()
{
    m_firstButton->setHidden(true);
    m_secondButton->setHidden(true);
    // With both buttons hidden the band would be empty, so it goes too.
    setBackShown(false);
    m_info->setStringValue(rowText("contact request sent  - Waiting for approval"));
}

void VMPTRequestViewController::showAccepted(const VMBuddyAdapter& buddy)
{
    auto adapter = ptmanagers::messengerAdapter();
    m_secondButton->setHidden(true);
    m_firstButton->setHidden(false);
    m_firstButton->setAttributedTitle(rowButtonTitle("Chat", acceptColor()));
    // m_enableChat makes the button usable right after an accept click, even if the messenger does
    // not yet count the buddy as a contact. Otherwise the buddy must be a contact and no longer
    // pending.
    m_firstButton->setEnabled(m_enableChat || (adapter && adapter->isMyContact(buddy.m_jID) && !buddy.isPending));
    // Type 1 is the user's own request, accepted by the other side; other types were accepted by
    // the user.
    m_info->setStringValue(m_requestInfo->requestType() == 1 ? rowText("accepted your contact request")
                                                              : rowText("has been added to your contact list"));
    m_firstButton->sizeToFit();
    const double centre = view()->bounds().width() / 2;
    // A single button is centred on the row: 60 points wide in a 380-point row, it starts at 190 -
    // 30 = 160. The size must be fitted first.
    m_firstButton->setFrameOrigin({ centre - m_firstButton->frame().width() / 2, m_firstButton->frame().origin.y });
}

void VMPTRequestViewController::showDeclined()
{
    m_firstButton->setHidden(true);
    m_secondButton->setHidden(true);
    setBackShown(false);
    const auto font = ui::Font::systemFontOfSize(12);
    // The sentence and the "Declined" part are separate runs because only the latter is red.
    ui::AttributedString text(m_requestInfo->requestType() != 0 ? rowText("contact request sent")
                                                                 : rowText("requests to add you as a contact"),
                              ui::TextAttributes { .font = font, .foregroundColor = gray(155.0 / 255.0) });
    text.append(rowText("  - Declined"), ui::TextAttributes { .font = font, .foregroundColor = calibrated(230, 0, 0) });
    m_info->setAttributedStringValue(text);
}

// ---- Actions ----

void VMPTRequestViewController::clickFirstButton()
{
    if (!m_requestInfo)
        return;
    const std::string jid = m_requestInfo->requestID().value_or("");
    // Once accepted, the button is the Chat button: it posts a notification with the JID and
    // leaves opening the chat to observers. A missing request ID is posted as an empty string.
    if (m_requestInfo->requestStatus() == kAccepted) {
        base::NotificationCenter::defaultCenter()->post(kFriendDoubleClickNotification, base::Value(self<VMPTRequestViewController>()),
                                                        base::Dictionary { { "JID", base::Value(jid) } });
        return;
    }
    auto adapter = ptmanagers::messengerAdapter();
    // If the messenger does not take the answer, status and row stay as they were and the user can
    // click again.
    if (m_requestInfo->requestStatus() != kPending || !adapter || !adapter->ackBuddySubscribeWithJID(jid, true))
        return;
    m_requestInfo->setRequestStatus(kAccepted);
    // Set before updateView, because showAccepted reads it when deciding whether Chat is enabled.
    m_enableChat = true;
    updateView();
}

void VMPTRequestViewController::clickSecondButton()
{
    auto adapter = ptmanagers::messengerAdapter();
    if (!m_requestInfo || m_requestInfo->requestStatus() != kPending || !adapter)
        return;
    // Passing false declines the request. As in clickFirstButton, the status changes only on
    // success; the redrawn row then hides both buttons, so the answer cannot be changed from here.
    if (!adapter->ackBuddySubscribeWithJID(m_requestInfo->requestID(), false))
        return;
    m_requestInfo->setRequestStatus(kDeclined);
    updateView();
}

void VMPTRequestViewController::removeView()
{
    auto adapter = ptmanagers::messengerAdapter();
    // Nothing on screen changes unless the messenger has deleted the request.
    if (!m_requestInfo || !adapter || !adapter->deleteSubscribeRequest(static_cast<int32_t>(m_requestInfo->index())))
        return;
    // Cuts the row's mouse tracking and its link to this controller before the owner reloads, so
    // later mouse events no longer reach the remove button.
    if (auto row = std::dynamic_pointer_cast<VMPTRequestView>(view()))
        row->cleanUp();
    if (auto owner = windowController()) {
        // Both calls follow the deletion, so the unread display and the list are rebuilt without
        // this request.
        owner->updateUnreadMessageUI();
        owner->reloadViews();
    }
}

void VMPTRequestViewController::hideRemoveButton(bool hide) { m_closeButton->setHidden(hide); }

// Detaches the row from its surroundings: the window controller is released, the buttons lose
// their actions and the row stops tracking the mouse. The request itself is kept.
void VMPTRequestViewController::cleanUp()
{
    m_windowController.reset();
    for (const ui::ButtonRef& button : { m_firstButton, m_secondButton, m_closeButton }) {
        // A button can be null when the controls were never created.
        if (button)
            button->setAction(nullptr);
    }
    if (auto row = std::dynamic_pointer_cast<VMPTRequestView>(view()))
        row->cleanUp();
}
