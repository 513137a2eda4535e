/*
 * Wraps a value into a notification's userInfo and hands it to the default center at once or to
 * the queue for later. The object variants only build the dictionary and pass it to the dictionary
 * variants, and parseNotify reads the value back on the observer's side.
 */
#include "core/VPConfEventHandler.h"

#include "base/NotificationCenter.h"
#include "base/NotificationQueuePosting.h"

namespace {
constexpr const char* kParam = "param";
} // namespace

std::optional<base::Dictionary> VPConfEventHandler::paramInfo(const base::Value& object)
{
    if (object.isNull())
        return std::nullopt;
    return base::Dictionary { { kParam, object } };
}

void VPConfEventHandler::notifyObject(const std::string& name, const base::Value& object)
{
    notifyDict(name, paramInfo(object));
}

void VPConfEventHandler::notifyDict(const std::string& name, const std::optional<base::Dictionary>& dict)
{
    if (auto* center = base::NotificationCenter::defaultCenter())
        center->post(name, base::Value(), dict);
}

void VPConfEventHandler::asynNotifyObject(const std::string& name, const base::Value& object)
{
    asynNotifyDict(name, paramInfo(object));
}

void VPConfEventHandler::asynNotifyDict(const std::string& name, const std::optional<base::Dictionary>& dict)
{
    base::enqueueNotificationSoon(base::Notification(name, base::Value(), dict));
}

base::Value VPConfEventHandler::parseNotify(const base::Notification& notification)
{
    const auto& userInfo = notification.userInfo();
    // Covers notifications posted with a null object, which carry no userInfo to index.
    return userInfo ? (*userInfo)[kParam] : base::Value();
}
