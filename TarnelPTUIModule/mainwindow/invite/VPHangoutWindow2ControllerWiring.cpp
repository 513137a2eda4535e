/*
 * Connects the window's controls to the controller's methods, colours its buttons and fields, and
 * passes text changes on to the method that handles them. A change arrives in
 * controlTextDidChange, which compares the field with the outlets and picks the phone, address or
 * pairing handler. A backward delete in the address field takes a detour through
 * doCommandBySelector, whose flag calloutAddressDidChange reads. Wiring and colouring use the
 * outlets unchecked, so these must be set before either runs.
 */
#include "mainwindow/VPHangoutWindow2Controller.h"

#include "VCommonUI/VMColor.h"
#include "mainwindow/invite/HangoutWindowOutlets.h"
#include "ui/BindAction.h"

// The actions of the window's controls, the text fields' changes, and the
// look the window gives the framework's controls when it loads.
namespace {

constexpr int kFilledButtonStyle = 2;
constexpr int kFlatButtonStyle = 1;

void applyFilledLook(VMButton& button)
{
    button.setNormalTitleColor(ui::Color::whiteColor());
    button.setNormalBackgroundColor(NSColorRGB(52, 143, 251));
    button.setDisableBackgroundColor(NSColorRGB(218, 218, 221));
    button.setDisableTitleColor(NSColorRGB(80, 80, 96));
    button.setPressBackgoundColor(ui::Color::lightGrayColor());
    button.setButtonStyle(kFilledButtonStyle);
}

// Sets no title colour for the disabled state, unlike the filled look, so the button keeps the one
// it has.
void applyFlatLook(VMButton& button)
{
    button.setNormalTitleColor(NSColorRGB(45, 140, 255));
    button.setNormalBackgroundColor(ui::Color::clearColor());
    button.setDisableBackgroundColor(NSColorRGB(218, 218, 221));
    button.setPressBackgoundColor(ui::Color::lightGrayColor());
    button.setButtonStyle(kFlatButtonStyle);
}

} // namespace

// The segmented control of the room-system tab is not bound here; initPSOUI does that when it sets
// up the segments.
void VPHangoutWindow2Controller::wireActions()
{
    using C = VPHangoutWindow2Controller;
    const HangoutWindowOutlets& o = *m_outlets;
    const auto me = self<C>();
    ui::bindAction(o.copyURLButton, me, &C::copyMeetingNumber, "copyMeetingNumber:");
    ui::bindAction(o.copyInvitationButton, me, &C::clickCopyInvitationButton, "clickCopyInvitationButton:");
    ui::bindAction(o.startHangoutButton, me, &C::startHangout, "startHangout:");
    ui::bindAction(o.sendDefaultMailButton, me, &C::clickDefaultMailButton, "clickDefaultMailButton:");
    ui::bindAction(o.sendGmailButton, me, &C::clickGmailButton, "clickGmailButton:");
    ui::bindAction(o.sendYahooMailButton, me, &C::clickYahooMailButton, "clickYahooMailButton:");
    ui::bindAction(o.radioGroup, me, &C::sendEmail, "sendEmail:");
    ui::bindAction(o.countryFlagButton, me, &C::onCountryFlagButtonClicked, "onCountryFlagButtonClicked:");
    ui::bindAction(o.calloutButton, me, &C::onCalloutButtonClicked, "onCalloutButtonClicked:");
    ui::bindAction(o.h323MoreButton, me, &C::onH323DialInMoreButtonClicked, "onH323DialInMoreButtonClicked:");
    ui::bindAction(o.h323CalloutSelect, me, &C::onH323CalloutSelectButtonClick, "onH323CalloutSelectButtonClick:");
    ui::bindAction(o.h323CalloutTypeMatrix, me, &C::onH323CalloutTypeMatrixClicked, "onH323CalloutTypeMatrixClicked:");
    ui::bindAction(o.h323CalloutButton, me, &C::onH323CalloutButtonClicked, "onH323CalloutButtonClicked:");
    ui::bindAction(o.h323ConnectButton, me, &C::onH323ConnectButtonClicked, "onH323ConnectButtonClicked:");
}

void VPHangoutWindow2Controller::applyControlLooks()
{
    const HangoutWindowOutlets& o = *m_outlets;
    for (const auto& button : { o.startHangoutButton, o.calloutButton, o.h323CalloutButton, o.h323ConnectButton })
        applyFilledLook(*button);
    for (const auto& button : { o.copyURLButton, o.copyInvitationButton })
        applyFlatLook(*button);
    // Gathered in one list so that the phone fields and the pairing fields get the same border.
    // The call-out address field is not part of it.
    std::vector<std::shared_ptr<VMTextField>> fields { o.inviteeTextField, o.phoneNumberTextField };
    fields.insert(fields.end(), o.h323PairingCodeTextFields.begin(), o.h323PairingCodeTextFields.end());
    for (const auto& field : fields)
        field->setActiveBorderColor(NSColorRGBA(45, 140, 255, 0.5));
}

void VPHangoutWindow2Controller::controlTextDidChange(ui::TextField& field)
{
    if (!m_outlets)
        return;
    const HangoutWindowOutlets& o = *m_outlets;
    // Fields are told apart by address, not by content, so two fields with equal text are not
    // confused. A field that matches no outlet falls through without effect.
    if (&field == o.phoneNumberTextField.get() || &field == o.inviteeTextField.get())
        return phoneFieldDidChange(field);
    if (&field == o.h323CalloutTextField.get())
        return calloutAddressDidChange(field);
    for (const auto& pairing : o.h323PairingCodeTextFields)
        if (&field == pairing.get())
            return pairingFieldDidChange(field);
}

// A backward delete in the address field runs with isAutoFill set, so that
// the change it makes never completes the text again.
bool VPHangoutWindow2Controller::doCommandBySelector(ui::TextField& field, std::string_view selector)
{
    auto* address = dynamic_cast<VMCalloutTextField*>(&field);
    if (!address || selector != "deleteBackward:")
        return false;
    // The flag has to cover the whole delete, because the change is handled while deleteBackward
    // runs. Returning true reports the command as handled, so the default delete does not remove a
    // second character.
    address->setIsAutoFill(true);
    address->deleteBackward();
    address->setIsAutoFill(false);
    return true;
}
