// The alert catalogue: remote control of a share and remote support.
#include "dialogs/VPAlertManager.h"

#include "VCommonUI/VPBundleHelper.h"
#include "dialogs/alerts/AlertMessageBuilder.h"
#include "dialogs/alerts/VMAlert.h"
#include "ui/Window.h"

namespace {

// Both the alert that offers to send a request and the one that reports a refusal get this type.
// Code that looks at the type alone cannot tell the two apart; the AlertField they are kept in
// does.
constexpr int kRemoteControlRequestType = 50;
constexpr int kRemoteControlReceivedType = 49;
// First of three consecutive alert types: request type 1 is shown as alert type 30, 2 as 31 and 3
// as 32. closeRequestControlAlert lists the same numbers as literals, so a change here has to be
// made there as well.
constexpr int kFirstRemoteSupportType = 30;

// The requester's or sharer's name; the word "nil" when there is none.
std::string remoteControlName(uint32_t userId)
{
    auto name = alertUserName(userId);
    return name && !name->empty() ? *name : std::string("nil");
}

// Sets the parts of a remote control alert that do not depend on the user. The title and both
// button names are text keys looked up through alertText, while the icon is an image name passed
// on as it is.
void setRemoteControlLook(VMAlert& alert, int type, const char* title, const char* icon, const char* ok, const char* cancel)
{
    alert.setType(type);
    alert.window()->setTitle(alertText(title));
    alert.logoImageView()->setImage(VPBundleHelper::getImageByName(icon));
    alert.okButton()->setTitle(alertText(ok));
    alert.cancelButton()->setTitle(alertText(cancel));
    alert.cancelButton()->setHidden(false);
}

// Has the signature showRemoteControlAlert expects for setOnce, a plain function pointer, so it
// cannot carry a user or any other state.
void setRequestSendLook(VMAlert& alert)
{
    setRemoteControlLook(alert, kRemoteControlRequestType, "LN_Request_Remote_Control_37969", "fit_remotecontrol_request",
                         "LN_Request_37969", "Cancel");
}

void setRequestReceiveLook(VMAlert& alert)
{
    setRemoteControlLook(alert, kRemoteControlReceivedType, "LN_Remote_Control_Request_37969", "fit_remotecontrol_request",
                         "LN_Approve_37969", "LN_Decline_37969");
}

// Differs from the send look in the icon alone: after a refusal the OK button again offers to send
// a request.
void setRequestDeclineLook(VMAlert& alert)
{
    setRemoteControlLook(alert, kRemoteControlRequestType, "LN_Request_Remote_Control_37969", "fit_remotecontrol_decline",
                         "LN_Request_37969", "Cancel");
}

// A title run with the name and a line break; none when the text is empty.
void appendRemoteControlTitle(AlertMessageBuilder& message, const char* key, const std::string& name)
{
    const std::string title = alertFormat(key, { name });
    if (!title.empty())
        message.append(title + "\n", AlertMessageBuilder::titleStyle());
}

// One kind of remote support request, as text keys. The message holds a "%@" that alertFormat
// fills with the requester's name.
struct RemoteSupportRequest {
    const char* title;
    const char* message;
    const char* ok;
};

// The order is part of the contract: showRequestControlAlertWithUserId picks the entry at type -
// 1, so a new entry belongs at the end, together with a wider range check and one more type to
// close.
const RemoteSupportRequest kRemoteSupportRequests[] = {
    { "Request to control your desktop", "%@ is asking for permission to remotely control your desktop.", "Grant Permission" },
    { "Request to control your application", "%@ is asking for permission to remotely control your application.",
      "Grant Permission" },
    { "Request to restart your computer",
      "%@ is asking for permission to restart your computer. After your computer restarted, you will be auto rejoined into "
      "this meeting again.",
      "Restart Computer" },
};

} // namespace

// Common path of the send, receive and decline alerts. The fixed look is applied once, when the
// field has no alert yet; the message and the user are set on each call, because a reused alert
// may still show another person.
void VPAlertManager::showRemoteControlAlert(AlertField field, uint32_t userId, const ui::AttributedString& message,
                                            void (*setOnce)(VMAlert&))
{
    // Has to be asked before alertInField, whose result is used as an existing alert; afterwards a
    // new alert could not be told from a reused one.
    const bool made = !alert(field);
    VMAlert& shown = *alertInField(field);
    if (made)
        setOnce(shown);
    setMessage(shown, message);
    // An id above 2147483647 becomes negative here; casting it back to uint32_t gives the original
    // id.
    shown.setUserId(static_cast<int32_t>(userId));
    placeAndShow(shown, Placement::ByMeetingWindow, true);
}

void VPAlertManager::showRemoteControlRequestSendAlertWithUserId(uint32_t userId)
{
    // The fallback name is used in both the title run and the body, so the alert is shown even for
    // a user whose name is not known.
    const std::string name = remoteControlName(userId);
    AlertMessageBuilder message;
    appendRemoteControlTitle(message, "LN_Request_Remote_Control_Title_37969", name);
    // The button names in the sentence use the same keys as the button titles in
    // setRequestSendLook, so the instruction matches the buttons in each language. Change them
    // together.
    message.append(alertText("LN_Select_37969") + " ", AlertMessageBuilder::regular13())
        .append(alertText("LN_Request_37969") + " ", AlertMessageBuilder::titleStyle())
        .append(alertFormat("LN_Wait_For_Approval_37969", { name }), AlertMessageBuilder::regular13())
        .append(alertText("LN_Select_37969") + " ", AlertMessageBuilder::regular13())
        .append(alertText("Cancel") + " ", AlertMessageBuilder::titleStyle())
        .append(alertText("LN_Not_Send_Request_37969"), AlertMessageBuilder::regular13());
    showRemoteControlAlert(AlertField::RemoteControlRequestSend, userId, message.message(), setRequestSendLook);
}

void VPAlertManager::closeRemoteControlRequestSendAlert() { closeField(AlertField::RemoteControlRequestSend); }

void VPAlertManager::showRemoteControlRequestReceiveAlertWithUserId(uint32_t userId)
{
    const std::string name = remoteControlName(userId);
    AlertMessageBuilder message;
    appendRemoteControlTitle(message, "LN_Requesting_Remote_Control_Shared_Content_37969", name);
    message.append(alertFormat("LN_Approve_Request_Alert_37969", { name }), AlertMessageBuilder::regular13());
    showRemoteControlAlert(AlertField::RemoteControlRequestReceive, userId, message.message(), setRequestReceiveLook);
}

void VPAlertManager::closeRemoteControlRequestReceiveAlert() { closeField(AlertField::RemoteControlRequestReceive); }

void VPAlertManager::showRemoteControlRequestDeclineAlertWithUserId(uint32_t userId)
{
    const std::string name = remoteControlName(userId);
    AlertMessageBuilder message;
    appendRemoteControlTitle(message, "LN_Declined_Your_Request_37969", name);
    message.append(alertText("LN_Select_37969") + " ", AlertMessageBuilder::regular13())
        .append(alertText("LN_Request_37969") + " ", AlertMessageBuilder::titleStyle())
        .append(alertText("LN_Try_Again_37969"), AlertMessageBuilder::regular13());
    showRemoteControlAlert(AlertField::RemoteControlRequestDecline, userId, message.message(), setRequestDeclineLook);
}

void VPAlertManager::closeRemoteControlRequestDeclineAlert() { closeField(AlertField::RemoteControlRequestDecline); }

void VPAlertManager::showRequestControlAlertWithUserId(uint32_t userId, int32_t type)
{
    // Keeps the table index below within 0 to 2; other types show nothing.
    if (type < 1 || type > 3)
        return;
    // Without a name no alert appears, unlike the remote control alerts above, which fall back to
    // "nil".
    const auto name = alertUserName(userId);
    if (!name || name->empty())
        return;
    const RemoteSupportRequest& request = kRemoteSupportRequests[type - 1];
    AlertMessageBuilder message;
    message.append(alertFormat(request.message, { *name }), AlertMessageBuilder::bold13());
    // Type 2, for example, takes the entry at index 1 and is shown as alert type 31, with "Deny"
    // as the other button.
    showCommonAlertWithUserId(userId, kFirstRemoteSupportType + type - 1, alertText(request.title), message.message(), nullptr,
                              alertText(request.ok), alertText("Deny"));
}

// The three types are kFirstRemoteSupportType plus 0, 1 and 2, so the call covers each kind of
// support request.
void VPAlertManager::closeRequestControlAlert() { closeCommonAlertWithTypes({ 30, 31, 32 }); }
