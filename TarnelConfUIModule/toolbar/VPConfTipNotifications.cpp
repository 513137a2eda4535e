/*
 * Listens for three meeting notifications and turns each into a tip request passed to the shared
 * conference helper. create() builds the object and subscribes it, and from then on the handlers
 * read the notification, compose localized text and call requestConfTip(). The two text builders
 * are static and depend on nothing but their arguments and the localized strings. The
 * subscriptions are the only state, and cleanUp() ends them.
 */
#include "toolbar/VPConfTipNotifications.h"

#include <vector>

#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"
#include "core/VPConfEventHandler.h"
#include "core/VPConfHelper.h"
#include "dialogs/VPAppXMLInvitationInfoReader.h"

namespace {

constexpr const char* kTipNotiCameraError = "Noti_Device_CamErr";
constexpr const char* kTipNotiConfQuality = "Noti_Conf_Quality";
constexpr const char* kTipNotiInvitationSent = "Noti_Invitation_Sent";
constexpr int32_t kPopUpWarningTipType = 2;
constexpr int32_t kPopUpInvitationTipType = 1;

// Missing user info, a missing key and a value that is not a number all give 0, which
// getQualityMsgByType() treats as a type without a medium.
int32_t qualityParam(const base::Notification& notification, const char* key)
{
    const auto& info = notification.userInfo();
    const base::Value* value = info ? info->find(key) : nullptr;
    return value && value->isNumber() ? value->intValue() : 0;
}

// Title and message are optional so that a tip can go out with text alone; the quality and
// invitation tips pass no title. Without a helper the request is dropped.
void requestConfTip(const std::optional<std::string>& title, const std::optional<std::string>& message, int32_t type)
{
    if (auto* helper = VPConfHelper::sharedConfHelper())
        helper->requestPoppingUpConfTipName(title, message, type, std::nullopt);
}

// The localized format with "%d" filled with the count and "%@" with the names.
std::string invitationSentence(const char* format, const std::vector<std::string>& names, int64_t count = 0)
{
    // The count goes in before the names, so a "%d" inside somebody's name is left as it is.
    // Formats without "%d" ignore the count.
    std::string localized = VPBundleHelper::localizedString(format);
    if (const auto at = localized.find("%d"); at != std::string::npos)
        localized.replace(at, 2, std::to_string(count));
    return base::stringWithFormat(localized, names);
}

} // namespace

std::shared_ptr<VPConfTipNotifications> VPConfTipNotifications::create()
{
    // The constructor is protected, which rules out std::make_shared, so the object is made with
    // new and handed straight to the shared pointer.
    std::shared_ptr<VPConfTipNotifications> notifications(new VPConfTipNotifications());
    notifications->initMessages();
    return notifications;
}

void VPConfTipNotifications::initMessages()
{
    // The handlers capture a plain `this`, so they must not run once the object is gone;
    // uninitMessages() cancels them.
    m_subscriptions.observe(kTipNotiCameraError, nullptr, [this](const base::Notification& n) { onCameraError(n); });
    m_subscriptions.observe(kTipNotiConfQuality, nullptr, [this](const base::Notification& n) { onConfQuality(n); });
    m_subscriptions.observe(kTipNotiInvitationSent, nullptr, [this](const base::Notification& n) { onInvitationSent(n); });
}

void VPConfTipNotifications::uninitMessages() { m_subscriptions.cancelAll(); }

void VPConfTipNotifications::cleanUp() { uninitMessages(); }

void VPConfTipNotifications::onCameraError(const base::Notification& /*notification*/)
{
    requestConfTip(VPBundleHelper::localizedString("Can't start video"),
                   VPBundleHelper::localizedString("Camera is in use by another application, please quit any other "
                                                   "application that might be using the camera or select another camera "
                                                   "in Settings window"),
                   kPopUpWarningTipType);
}

void VPConfTipNotifications::onConfQuality(const base::Notification& notification)
{
    const int32_t type = qualityParam(notification, "Param_ConfQuality_Type");
    const int32_t score = qualityParam(notification, "Param_ConfQuality_Score");
    requestConfTip(std::nullopt, getQualityMsgByType(type, score), kPopUpWarningTipType);
}

void VPConfTipNotifications::onInvitationSent(const base::Notification& notification)
{
    const base::Value param = VPConfEventHandler::parseNotify(notification);
    // A payload that is not a string becomes empty text, so the reader gets a valid argument in
    // any case.
    const std::string xml = param.isString() ? param.stringValue() : std::string();
    requestConfTip(std::nullopt, getStringFromInvitationXML(xml), kPopUpInvitationTipType);
}

std::string VPConfTipNotifications::getQualityMsgByType(int32_t type, int32_t /*score*/)
{
    // Holds at most one word, the one that fills "%@". A type such as 0 leaves it empty.
    std::vector<std::string> medium;
    if (type == 11)
        medium.push_back(VPBundleHelper::localizedString("audio"));
    else if (type == 14)
        medium.push_back(VPBundleHelper::localizedString("video"));
    else if (type == 15)
        medium.push_back(VPBundleHelper::localizedString("screen share"));
    return base::stringWithFormat(
        VPBundleHelper::localizedString("Your network bandwidth is not sufficient for high quality %@"), medium);
}

// Only invitees the result reports as reached are named and counted: a
// failed invitation must not be announced as sent.
std::optional<std::string> VPConfTipNotifications::getStringFromInvitationXML(const std::string& xml)
{
    const auto invitees = VPAppXML::CVPXML_InvittionInfo_Reader::ReadInvitees(xml);
    if (!invitees)
        return std::nullopt;
    std::vector<std::string> names;
    // Contacts are gathered before e-mail invitees, so with two or more contacts reached, the
    // names quoted first are contacts.
    for (const auto* list : { &invitees->contacts, &invitees->emails })
        for (const auto& invitee : *list)
            if (invitee.success != 0)
                names.push_back(invitee.name.str());
    const size_t count = names.size();
    // The order of the tests matters: the count is checked before names[0] and names[1] are read,
    // so neither index runs past the end.
    if (count == 0 || names[0].empty() || (count >= 2 && names[1].empty()))
        return std::nullopt;
    switch (count) {
    case 1:
        return invitationSentence("%@ has been invited.", { names[0] });
    case 2:
        return invitationSentence("%@ and %@ have been invited.", { names[0], names[1] });
    case 3:
        return invitationSentence("%@, %@ and %@ have been invited.", { names[0], names[1], names[2] });
    // Two names are quoted and the rest counted. Four reached invitees give 4 - 2 = 2 others, the
    // smallest number this branch can produce, so the plural fits.
    default:
        return invitationSentence("%@, %@ and %d others have been invited.", { names[0], names[1] },
                                  static_cast<int64_t>(count) - 2);
    }
}
