/*
 * Fills and runs the room-system tab from the gateway, password and device data the helpers
 * return. A refresh adds or removes the tab, lays out the dial-in lines and leaves two lists
 * behind: the addresses for the More menu, and the devices used for name completion, the drop-down
 * and calling. A pairing code goes out through the app helper; a call goes through the meeting
 * helper, and its progress is shown by status number. Several methods read the outlets unchecked,
 * so these must be set first.
 */
#include "mainwindow/VPHangoutWindow2Controller.h"

#include "VCommonUI/VMColor.h"
#include "VCommonUI/VMDropdownList.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"
#include "base/Strings.h"
#include "base/TextCompare.h"
#include "core/VPMeetingHelperAdapter.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTUtilHelper.h"
#include "mainwindow/VMRoomCalloutDevice.h"
#include "mainwindow/invite/HangoutServices.h"
#include "mainwindow/invite/HangoutWindowOutlets.h"
#include "ui/BindAction.h"
#include "ui/Font.h"

// The room-system tab: Dial In shows how a room system dials the meeting and
// takes the pairing code it displays; Call Out calls a room system by name,
// address or E.164 number.


namespace {

constexpr const char* kDialInBulletFormat = "\xE2\x80\xA2     %@";
constexpr int kDeviceTypeH323 = 1;
constexpr int kDeviceTypeSIP = 2;
constexpr int kNewDeviceEncryption = 2;
constexpr int kRoomCallRefusedStatus = 5;
constexpr double kDialInValueGap = 20;
constexpr double kDialInLineGap = 10;
constexpr double kDialInMoreButtonGap = 17;
// Both distances are measured from the lowest dial-in line, not from each other: a line at 150
// puts the prompt at 85 and the pairing row at 25.
constexpr double kPromptBelowValues = 65;
constexpr double kPairingBelowValues = 125;
constexpr size_t kPairingCodeLength = 5;

// A type other than H.323 gives 13. The result goes to selectCellWithTag and is compared with
// kTagSIP, so both numbers have to agree with those tags.
long matrixTagOfDevice(const VMRoomCalloutDevice& device) { return device.type() == kDeviceTypeH323 ? 12 : 13; }

// Keeps empty parts: "a;;b" gives "a", "" and "b", and an empty text gives one empty part. The
// result is therefore never empty, and front() is valid on it.
std::vector<std::string> splitAddressList(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

// The first UTF-8 character of the text.
std::string firstUtf8Character(const std::string& text)
{
    // Bytes of the form 10xxxxxx continue a character and are taken along with the first byte. For
    // the bytes C3 A9 31 the end moves from 1 to 2 and stops before 31.
    size_t end = text.empty() ? 0 : 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        ++end;
    return text.substr(0, end);
}

void setTextSizedToFit(const ui::TextFieldRef& label, const std::string& text)
{
    label->setStringValue(text);
    label->sizeToFit();
}

} // namespace

// ---- Tab refresh and dial-in data ----

void VPHangoutWindow2Controller::updateH323InfoTabView()
{
    VPPTUtilHelper* util = hangout::utilHelper();
    std::string callIn, gateway, tollFree;
    int32_t phoneId = 0;
    int64_t accessCode = 0;
    if (util)
        util->getTeleConfInfoWithCallinNo(callIn, gateway, phoneId, accessCode, tollFree);
    const HangoutWindowOutlets& o = *m_outlets;
    // A gateway text alone keeps the tab, even with H.323 switched off. The early return leaves
    // the device list and the addresses of the last refresh as they were.
    if (!(util && util->isH323Enabled()) && gateway.empty()) {
        removeNewTabViewItem(o.h323TabViewItem);
        return;
    }
    insertNewTabViewItem(o.h323TabViewItem, o.vmTabView->indexOfTabViewItem(o.emailTabViewItem.get()));
    const base::Dictionary strings = getFormateH323DiallinStringsWithInfo(gateway);
    // The helper cannot be null here: without it the gateway text stays empty and the check above
    // has already returned.
    const auto password = util->getH323Password();
    placeDialInValues(strings, !gateway.empty(), password && !password->empty());
    auto* helper = hangout::meetingHelper();
    const auto devices = helper ? helper->getRoomDevicesForCurrentMeeting() : std::nullopt;
    m_h323CalloutDeviceArray = devices.value_or(DeviceList {});
}

// Texts of the dial-in lines. The bold gateway line is made bold where it is
// shown; the dictionary holds the plain texts.
base::Dictionary VPHangoutWindow2Controller::getFormateH323DiallinStringsWithInfo(const std::optional<std::string>& gateways)
{
    base::Dictionary strings;
    strings.set("dailString", base::Value(base::stringWithFormat("%@: ", { hangout::localized("Dial") })));
    base::Array addresses;
    std::string lines;
    if (gateways && !gateways->empty())
        for (const std::string& address : splitAddressList(*gateways, ';')) {
            addresses.emplace_back(address);
            if (!address.empty())
                lines += address + "\n";
        }
    while (!lines.empty() && lines.back() == '\n')
        lines.pop_back();
    // Copied now because the list is moved into the dictionary just below. Order and empty entries
    // are kept, since a row of the More menu serves as an index into this array.
    m_ipAddressArray.clear();
    for (const auto& address : addresses)
        m_ipAddressArray.push_back(address.stringValue());
    strings.set("ipAddressArray", base::Value(std::move(addresses)));
    strings.set("ipsString", base::Value(lines));
    strings.set("meetingString", base::Value(hangout::localized("Enter Meeting ID: ")));
    VPPTUtilHelper* util = hangout::utilHelper();
    strings.set("meetingIdString", base::Value(formateMeeingNumberWithOriginNumber(hangout::activeMeetingNumber())));
    const auto password = util ? util->getH323Password() : std::nullopt;
    // The password keys exist only for a non-empty password. updateH323InfoTabView applies the
    // same test for its hasPassword flag, so the layout asks for them only when they are set.
    if (password && !password->empty()) {
        strings.set("passwordString", base::Value(hangout::localized("Enter Meeting Password: ")));
        strings.set("passwordIdString", base::Value(*password));
    }
    return strings;
}

void VPHangoutWindow2Controller::placeDialInValues(const base::Dictionary& strings, bool hasGateway, bool hasPassword)
{
    const HangoutWindowOutlets& o = *m_outlets;
    // Sized before placeGatewayAddress runs and before the frame is copied, as both take this
    // label's right edge as the start of the value column.
    setTextSizedToFit(o.h323DialInDailIn, strings["dailString"].stringValue());
    const std::string ips = strings["ipsString"].stringValue();
    if (!ips.empty())
        placeGatewayAddress(splitAddressList(ips, '\n').front());
    const ui::Rect dial = o.h323DialInDailIn->frame();
    // A label right-aligned with the Dial label and its value 20 right of it, one line below `above`.
    const auto placeLine = [&](const ui::TextFieldRef& label, const ui::TextFieldRef& value, const char* labelKey,
                               const char* valueKey, const ui::Rect& above) {
        // Fitted before the frame is read, since the height sets y and the width sets x. Under a
        // line at 200, a label 17 high lands at 200 - 10 - 17 = 173; with the Dial label ending at
        // 120, a label 90 wide starts at 30 and its value at 140.
        setTextSizedToFit(label, strings[labelKey].stringValue());
        setTextSizedToFit(value, strings[valueKey].stringValue());
        const double y = above.origin.y - kDialInLineGap - label->frame().size.height;
        label->setFrameOrigin(ui::Point(dial.maxX() - label->frame().size.width, y));
        value->setFrameOrigin(ui::Point(dial.maxX() + kDialInValueGap, y));
        return label->frame();
    };
    ui::Rect lastLine = placeLine(o.h323DialInMeeting, o.h323DialInMeetingID, "meetingString", "meetingIdString", dial);
    o.h323DialInPassword->setHidden(!hasPassword);
    o.h323DialInPasswordID->setHidden(!hasPassword);
    if (hasPassword)
        lastLine = placeLine(o.h323DialInPassword, o.h323DialInPasswordID, "passwordString", "passwordIdString", lastLine);
    o.h323DialInMeetingID->setHidden(!hasGateway);
    o.h323MoreButton->setHidden(!hasGateway);
    const char* prompt = hasGateway ? "Or Enter the pairing code below" : "Enter the pairing code below";
    o.h323EnterPairingCodeTextField->setStringValue(base::stringWithFormat(kDialInBulletFormat, { hangout::localized(prompt) }));
    if (!hasGateway)
        return;
    o.h323EnterPairingCodeTextField->setFrameOrigin(ui::Point(o.h323EnterPairingCodeTextField->frame().origin.x,
                                                              lastLine.origin.y - kPromptBelowValues));
    const double pairingY = lastLine.origin.y - kPairingBelowValues;
    for (const auto& field : o.h323PairingCodeTextFields)
        field->setFrameOrigin(ui::Point(field->frame().origin.x, pairingY));
    o.h323ConnectButton->setFrameOrigin(ui::Point(o.h323ConnectButton->frame().origin.x, pairingY));
}

// The address 20 right of the Dial label, the More button 17 right of it.
void VPHangoutWindow2Controller::placeGatewayAddress(const std::string& address)
{
    const HangoutWindowOutlets& o = *m_outlets;
    // The font comes before the fitting, because the fitted width depends on it. The More button
    // then follows that width: with the Dial label ending at 120, an address 100 wide starts at
    // 140 and the button at 240 + 17 = 257.
    o.h323DailInIP->setFont(ui::Font::boldSystemFontOfSize(14));
    setTextSizedToFit(o.h323DailInIP, address);
    const ui::Rect dial = o.h323DialInDailIn->frame();
    o.h323DailInIP->setFrameOrigin(ui::Point(dial.maxX() + kDialInValueGap, dial.origin.y));
    o.h323MoreButton->setFrameOrigin(ui::Point(o.h323DailInIP->frame().maxX() + kDialInMoreButtonGap, dial.origin.y));
}

// ---- Panes ----

void VPHangoutWindow2Controller::initPSOUI()
{
    const auto& control = m_outlets->h323SegmentedControl;
    control->setSegmentCount(2);
    control->setLabel(hangout::localized("Dial In"), 0);
    control->setLabel(hangout::localized("Call Out"), 1);
    control->setSelectedSegment(0);
    ui::bindAction(control, self<VPHangoutWindow2Controller>(), &VPHangoutWindow2Controller::onSelectH323Tab,
                   "onSelectH323Tab:");
    // Needs the labels in place, as the fitted width is used for centring: a control 200 wide in a
    // parent 500 wide starts at 150.
    control->relayout();
    control->sizeToFit();
    if (const ui::ViewRef parent = control->superview())
        control->setFrameOrigin(ui::Point((parent->bounds().size.width - control->frame().size.width) / 2,
                                          control->frame().origin.y));
}

void VPHangoutWindow2Controller::onSelectH323Tab()
{
    const HangoutWindowOutlets& o = *m_outlets;
    o.h323TabView->selectTabViewItemWithIdentifier(
        base::Value(o.h323SegmentedControl->selectedSegment() == 1 ? "callout" : "dialin"));
    // The helper is asked afresh, so a call still in progress shows its status again when the user
    // switches segments; without a helper the status is hidden.
    o.h323CalloutStatusView->setHidden(!(hangout::meetingHelper() && hangout::meetingHelper()->isCallingRoomDevice()));
    updateH323DialInTabPSO();
}

void VPHangoutWindow2Controller::initRoomSystemTexts()
{
    const HangoutWindowOutlets& o = *m_outlets;
    o.h323DialInLabel->setStringValue(base::stringWithFormat(kDialInBulletFormat, { hangout::localized("Dial In from a H.323/SIP Room System") }));
    o.h323CalloutLabel->setStringValue(hangout::localized("Call a H.323/SIP Room System"));
    o.h323CalloutButton->setTitle(hangout::localized("Call"));
    o.h323ConnectButton->setTitle(hangout::localized("Invite"));
    setCalloutPlaceholderForTag(o.h323CalloutTypeMatrix->selectedTag());
    o.inviteRoomPairCode->setStringValue(hangout::localized("Or Enter the pairing code below"));
    o.inviteRoomInvite->setStringValue(hangout::localized("Invite"));
    for (const auto& field : o.h323PairingCodeTextFields)
        field->setDelegate(self<VPHangoutWindow2Controller>());
    o.h323CalloutTextField->setDelegate(self<VPHangoutWindow2Controller>());
    // Both stay disabled until pairingFieldDidChange or calloutAddressDidChange finds enough text
    // in the fields.
    o.h323ConnectButton->setEnabled(false);
    o.h323CalloutButton->setEnabled(false);
}

// ---- Pairing code ----

std::string VPHangoutWindow2Controller::getPairingCode() const
{
    std::string code;
    if (m_outlets)
        for (const auto& field : m_outlets->h323PairingCodeTextFields)
            code += field->stringValue();
    return code;
}

void VPHangoutWindow2Controller::pairingFieldDidChange(ui::TextField& field)
{
    const auto& fields = m_outlets->h323PairingCodeTextFields;
    const std::string first = firstUtf8Character(field.stringValue());
    if (first != field.stringValue())
        field.setStringValue(first);
    // Moves the focus on after a character is entered. The last field has no successor and is left
    // out; an emptied field keeps the focus, so the user can retype there.
    for (size_t index = 0; index + 1 < fields.size(); ++index)
        if (fields[index].get() == &field && !first.empty())
            if (auto owner = field.window())
                owner->makeFirstResponder(fields[index + 1]);
    // Worked out anew on each change, so deleting a character disables the button again. The
    // length is counted in bytes, which for five digits is 5.
    m_outlets->h323ConnectButton->setEnabled(getPairingCode().size() >= kPairingCodeLength);
}

void VPHangoutWindow2Controller::onH323ConnectButtonClicked()
{
    const std::string code = getPairingCode();
    if (code.empty())
        return;
    // Keeps a second click from sending the same code; pairingFieldDidChange enables the button
    // again once a full code has been typed.
    m_outlets->h323ConnectButton->setEnabled(false);
    if (VPPTAppHelperAdapter* app = hangout::ptAppHelper())
        app->sendPairingCode(code);
    cleanInputPairCodeFieldPSO();
}

// ---- Call Out: address and type ----

void VPHangoutWindow2Controller::setCalloutPlaceholderForTag(long tag)
{
    m_outlets->h323CalloutTextField->setPlaceholderString(
        hangout::localized(tag == kTagSIP ? "IP address or URL" : "IP address or E.164 number"));
}

// The device must not be null, as it is dereferenced unchecked; the callers here test it first.
void VPHangoutWindow2Controller::selectCalloutType(const std::shared_ptr<VMRoomCalloutDevice>& device)
{
    const long tag = matrixTagOfDevice(*device);
    m_outlets->h323CalloutTypeMatrix->selectCellWithTag(tag);
    setCalloutPlaceholderForTag(tag);
}

void VPHangoutWindow2Controller::onH323CalloutTypeMatrixClicked()
{
    setCalloutPlaceholderForTag(m_outlets->h323CalloutTypeMatrix->selectedTag());
    if (auto owner = m_outlets->h323CalloutTextField->window())
        owner->makeFirstResponder(m_outlets->h323CalloutTextField);
}

// Completes a typed beginning to the first device named so; while a backward
// delete runs, only an exact name counts.
void VPHangoutWindow2Controller::calloutAddressDidChange(ui::TextField&)
{
    const HangoutWindowOutlets& o = *m_outlets;
    const auto& field = o.h323CalloutTextField;
    const std::string text = field->stringValue();
    if (text.empty()) {
        o.h323CalloutButton->setEnabled(false);
        o.h323CalloutTypeMatrix->setEnabled(true);
        return;
    }
    o.h323CalloutButton->setEnabled(true);
    // doCommandBySelector sets this flag for the length of a backward delete. An exact match still
    // fixes the type, but the text stays as the user left it.
    if (field->isAutoFill()) {
        if (const auto device = getRoomCallDeviceByString(text)) {
            selectCalloutType(device);
            o.h323CalloutTypeMatrix->setEnabled(false);
            return;
        }
    } else {
        const std::string typed = base::lowercaseString(text);
        for (const auto& device : m_h323CalloutDeviceArray) {
            // A null or nameless device gives an empty name and is passed over. The search from
            // position 0 tests just the start of the name, ignoring case.
            const std::string name = device ? device->name().value_or("") : std::string();
            if (name.empty() || base::lowercaseString(name).rfind(typed, 0) != 0)
                continue;
            // The added end is selected so that the next key typed replaces it: "con" with a
            // device "Conf-A" gives the text "Conf-A" and the range { 3, 3 }.
            field->setStringValue(name);
            field->setSelectedRange({ text.size(), name.size() - text.size() });
            selectCalloutType(device);
            o.h323CalloutTypeMatrix->setEnabled(false);
            return;
        }
    }
    o.h323CalloutTypeMatrix->setEnabled(true);
}

// Compares exactly, including case, and the first of several devices with the same name wins. A
// device without a name matches no text, not even an empty one.
std::shared_ptr<VMRoomCalloutDevice> VPHangoutWindow2Controller::getRoomCallDeviceByString(
    const std::optional<std::string>& text) const
{
    if (!text)
        return nullptr;
    for (const auto& device : m_h323CalloutDeviceArray)
        if (device && device->name() == *text)
            return device;
    return nullptr;
}

// ---- Call Out: the device drop-down ----

void VPHangoutWindow2Controller::onH323CalloutSelectButtonClick()
{
    const auto& button = m_outlets->h323CalloutSelect;
    if (m_h323CalloutMenu && m_h323CalloutMenu->isVisible()) {
        button->setIsSelected(false);
        closeDropdown(m_h323CalloutMenu, button.get());
        return;
    }
    // Opening can fail: the member is left untouched when there are no devices or the list does
    // not pop up. The mark therefore follows the member, not the click.
    showH323CalloutMenu();
    button->setIsSelected(m_h323CalloutMenu != nullptr);
}

void VPHangoutWindow2Controller::showH323CalloutMenu()
{
    if (m_h323CalloutDeviceArray.empty())
        return;
    auto list = VMDropdownList::create(VMDropdownList::Style::Light, 10);
    list->setMinimumWidth(m_outlets->h323CalloutTextField->frame().size.width);
    // Nameless devices are left out, so a menu row is not an index into the device array: of A, a
    // nameless one and B, B has row 1 but index 2. The item carries its device for that reason.
    for (const auto& device : m_h323CalloutDeviceArray)
        if (device && device->name() && !device->name()->empty())
            list->addItem({ *device->name(), NSColorRGB(14, 113, 255), ui::Color::blackColor(),
                            base::Value(std::static_pointer_cast<base::Object>(device)),
                            [this](long row) { onH323CalloutItemClicked(row); } });
    if (list->popUpBelowView(m_outlets->h323CalloutTextField, window()->level() + 1))
        m_h323CalloutMenu = std::move(list);
}

void VPHangoutWindow2Controller::changeRow()
{
    if (!m_h323CalloutMenu || !m_h323CalloutMenu->isVisible())
        return;
    const HangoutWindowOutlets& o = *m_outlets;
    const long row = m_h323CalloutMenu->selectedRow();
    const auto& items = m_h323CalloutMenu->items();
    const auto device = row >= 0 && row < static_cast<long>(items.size())
        ? items[static_cast<size_t>(row)].representedObject.objectAs<VMRoomCalloutDevice>()
        : nullptr;
    if (device) {
        o.h323CalloutTextField->setStringValue(device->name().value_or(""));
        selectCalloutType(device);
    } else {
        o.h323CalloutTextField->setStringValue({});
    }
    // Read back from the field, so a missing device and one without a name end alike: H.323
    // selected, the type free, the call disabled. A name locks the type to its device.
    const bool hasText = !o.h323CalloutTextField->stringValue().empty();
    if (!hasText) {
        o.h323CalloutTypeMatrix->selectCellWithTag(kTagH323);
        setCalloutPlaceholderForTag(kTagH323);
    }
    o.h323CalloutButton->setEnabled(hasText);
    o.h323CalloutTypeMatrix->setEnabled(!hasText);
}

void VPHangoutWindow2Controller::onH323CalloutItemClicked(long row)
{
    if (!m_h323CalloutMenu || row < 0 || row >= static_cast<long>(m_h323CalloutMenu->items().size()))
        return;
    const auto device = m_h323CalloutMenu->items()[static_cast<size_t>(row)].representedObject.objectAs<VMRoomCalloutDevice>();
    if (device)
        selectCalloutType(device);
    if (!m_outlets->h323CalloutTextField->stringValue().empty()) {
        m_outlets->h323CalloutButton->setEnabled(true);
        m_outlets->h323CalloutTypeMatrix->setEnabled(false);
    }
}

// ---- Dial In: the gateway menu ----

void VPHangoutWindow2Controller::onH323DialInMoreButtonClicked()
{
    const auto& button = m_outlets->h323MoreButton;
    if (m_h323MoreMenu && m_h323MoreMenu->isVisible()) {
        button->setIsSelected(false);
        closeDropdown(m_h323MoreMenu, button.get());
        return;
    }
    showMoreMenu();
    button->setIsSelected(m_h323MoreMenu != nullptr);
}

void VPHangoutWindow2Controller::showMoreMenu()
{
    auto list = VMDropdownList::create(VMDropdownList::Style::Light, 10);
    // Empty addresses get an item too, so that a row equals the index onMoreButtonItemClicked
    // uses. Leaving entries out here would shift the rows after them.
    for (const std::string& address : m_ipAddressArray)
        list->addItem({ address, NSColorRGB(14, 113, 255), ui::Color::blackColor(), base::Value(address),
                        [this](long row) { onMoreButtonItemClicked(row); } });
    if (list->popUpBelowView(m_outlets->h323MoreButton, window()->level() + 1))
        m_h323MoreMenu = std::move(list);
}

void VPHangoutWindow2Controller::onMoreButtonItemClicked(long row)
{
    // A refresh can replace the array while the menu is open, so the row is checked against its
    // present size.
    if (row >= 0 && row < static_cast<long>(m_ipAddressArray.size()))
        placeGatewayAddress(m_ipAddressArray[static_cast<size_t>(row)]);
}

// ---- Closing the drop-downs ----

void VPHangoutWindow2Controller::closeDropdown(std::shared_ptr<VMDropdownList>& list, ui::Button* button)
{
    if (button)
        button->setNeedsDisplay(true);
    // The member is emptied before close() runs, so code reached from close() finds no list and
    // cannot close it twice. The local pointer keeps the list alive until close() returns.
    if (auto closing = std::exchange(list, nullptr))
        closing->close();
}

void VPHangoutWindow2Controller::closeDropdowns()
{
    closeDropdown(m_h323CalloutMenu, m_outlets ? m_outlets->h323CalloutSelect.get() : nullptr);
    closeDropdown(m_h323MoreMenu, m_outlets ? m_outlets->h323MoreButton.get() : nullptr);
}

// A drop-down stays open while the pointer is on its own button (that
// button's click toggles it).
void VPHangoutWindow2Controller::closeMenu()
{
    if (!m_outlets || !isWindowLoaded())
        return;
    // Converting to the null view gives window coordinates, the system the mouse location is in.
    const auto pointerOn = [this](const ui::Button& button) {
        const ui::Rect frame = button.convertRectToView(button.bounds(), nullptr);
        return ui::rectContainsPoint(frame, window()->mouseLocationOutsideOfEventStream());
    };
    const HangoutWindowOutlets& o = *m_outlets;
    // The mark is cleared in either case, but the list closes only with the pointer elsewhere.
    // Closed while on the button, it would be gone when the click arrives, and the click would
    // open a new one.
    if (m_h323CalloutMenu && m_h323CalloutMenu->isVisible()) {
        o.h323CalloutSelect->setIsSelected(false);
        o.h323CalloutSelect->setNeedsDisplay(true);
        if (!pointerOn(*o.h323CalloutSelect))
            closeDropdown(m_h323CalloutMenu, o.h323CalloutSelect.get());
    } else if (m_h323MoreMenu && m_h323MoreMenu->isVisible()) {
        o.h323MoreButton->setIsSelected(false);
        o.h323MoreButton->setNeedsDisplay(true);
        if (!pointerOn(*o.h323MoreButton))
            closeDropdown(m_h323MoreMenu, o.h323MoreButton.get());
    }
}

// ---- Call Out: calling ----

void VPHangoutWindow2Controller::setH323CalloutControlsEnabled(bool enabled)
{
    // The call button is not among these, since it must stay usable during a call to cancel it.
    const HangoutWindowOutlets& o = *m_outlets;
    o.h323CalloutTextField->setEnabled(enabled);
    o.h323CalloutSelect->setEnabled(enabled);
    o.h323CalloutTypeMatrix->setEnabled(enabled);
}

void VPHangoutWindow2Controller::setH323CalloutStatusShown(const std::string& text)
{
    m_outlets->h323CalloutStatusTextField->setStringValue(text);
    m_outlets->h323CalloutStatusView->setHidden(false);
}

void VPHangoutWindow2Controller::onH323CalloutButtonClicked()
{
    VPMeetingHelperAdapter* helper = hangout::meetingHelper();
    if (!helper || !m_outlets)
        return;
    const HangoutWindowOutlets& o = *m_outlets;
    // One button both starts and cancels; the helper's state decides which, not the title.
    // Cancelling keeps the address for another try.
    if (helper->isCallingRoomDevice()) {
        helper->cancelCallRoomDevice();
        setH323CalloutControlsEnabled(true);
        o.h323CalloutButton->setTitle(hangout::localized("Call"));
        o.h323CalloutStatusView->setHidden(true);
        return;
    }
    const std::string text = o.h323CalloutTextField->stringValue();
    // A listed name brings the stored device with its own settings. Other text becomes the address
    // of a new device, whose type comes from the matrix: kTagH323 gives 1, another tag 2.
    auto device = getRoomCallDeviceByString(text);
    if (!device) {
        device = VMRoomCalloutDevice::create();
        device->setType(o.h323CalloutTypeMatrix->selectedTag() == kTagH323 ? kDeviceTypeH323 : kDeviceTypeSIP);
        device->setIp(text);
        device->setEncrypt(kNewDeviceEncryption);
    }
    if (!helper->callRoomDevice(device))
        return updateH323CalloutStatus(kRoomCallRefusedStatus);
    setH323CalloutControlsEnabled(false);
    o.h323CalloutButton->setTitle(hangout::localized("Cancel"));
    setH323CalloutStatusShown(hangout::localized("Calling..."));
}

void VPHangoutWindow2Controller::updateH323CalloutStatus(int status)
{
    if (!m_outlets)
        return;
    const HangoutWindowOutlets& o = *m_outlets;
    // Ringing is the one status that keeps Cancel as the title and the controls locked. With 0, 2
    // or another number, such as 5 for a refused call, the user can call again.
    const bool ringing = status == 1;
    // "Time out" is shown as it stands, untranslated.
    const std::string text = status == 0 ? hangout::localized("Call accepted")
        : ringing                         ? hangout::localized("Ringing...")
        : status == 2                     ? std::string("Time out")
                                          : hangout::localized("Failed to Call");
    setH323CalloutStatusShown(text);
    o.h323CalloutButton->setTitle(hangout::localized(ringing ? "Cancel" : "Call"));
    setH323CalloutControlsEnabled(!ringing);
    // The select button has just been disabled and cannot toggle an open list shut, so the list is
    // closed here.
    if (ringing)
        closeDropdown(m_h323CalloutMenu, o.h323CalloutSelect.get());
}

void VPHangoutWindow2Controller::resetH323CalloutStatus()
{
    if (!m_outlets)
        return;
    const HangoutWindowOutlets& o = *m_outlets;
    o.h323CalloutTextField->setStringValue({});
    setH323CalloutControlsEnabled(true);
    o.h323CalloutButton->setTitle(hangout::localized("Call"));
    o.h323CalloutStatusView->setHidden(true);
}

// ---- Text helpers ----

std::string VPHangoutWindow2Controller::formateMeeingNumberWithOriginNumber(uint64_t number)
{
    // A blank after the third and the sixth digit, even when nothing follows.
    const std::string digits = std::to_string(number);
    std::string text;
    // Positions count from 0, so 1234567890 becomes "123 456 7890", and 123456 becomes "123 456 "
    // with a blank at the end.
    for (size_t i = 0; i < digits.size(); ++i) {
        text += digits[i];
        if (i == 2 || i == 5)
            text += ' ';
    }
    return text;
}

bool VPHangoutWindow2Controller::isNumberForString(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

bool VPHangoutWindow2Controller::isE164ForString(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("1234567890*#") == std::string::npos;
}

bool VPHangoutWindow2Controller::isIPForString(const std::string& text)
{
    // Tests the characters, not a complete address: empty parts pass, so "10." counts, and neither
    // the number of parts nor their size is looked at.
    if (text.empty())
        return false;
    for (const std::string& part : splitAddressList(text, '.'))
        if (!part.empty() && !isNumberForString(part))
            return false;
    return true;
}

std::optional<std::string> VPHangoutWindow2Controller::parsePhoneNumberWithOriginalNumber(const std::optional<std::string>& text)
{
    if (!text || text->empty())
        return std::nullopt;
    // "a;;b" becomes "a" and, on a new indented line, "b". A text of separators alone gives an
    // empty string, not nullopt.
    std::string joined;
    for (const std::string& part : splitAddressList(*text, ';'))
        if (!part.empty())
            joined += (joined.empty() ? "" : "\n                       ") + part;
    return joined;
}
