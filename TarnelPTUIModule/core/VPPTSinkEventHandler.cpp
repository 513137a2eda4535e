/*
 * Packs event values into a notification's user info under fixed keys and sends it. The notify
 * functions post through the default centre at once, while the asynNotify ones hand the same
 * content to the notification queue. parseNotify and parseWparam are the reading side and must use
 * the same keys as the senders.
 */
#include "core/VPPTSinkEventHandler.h"

#include "base/NotificationCenter.h"
#include "base/NotificationQueuePosting.h"

namespace {
constexpr const char* kWparam = "wparam";
constexpr const char* kLparam = "lparam";
constexpr const char* kParam = "param";
} // namespace

// For example, 4294967295 arrives as -1 and 4294967301 as 5.
std::optional<base::Dictionary> VPPTSinkEventHandler::wparamInfo(int64_t wparam)
{
    // The business layer's values are 32-bit; the bus keeps the low 32 bits, signed.
    return base::Dictionary { { kWparam, static_cast<int32_t>(static_cast<uint32_t>(wparam)) } };
}

// A null object gives no dictionary at all, so observers see missing user info instead of a null
// entry.
std::optional<base::Dictionary> VPPTSinkEventHandler::objectInfo(const char* key, const base::Value& object)
{
    if (object.isNull())
        return std::nullopt;
    return base::Dictionary { { key, object } };
}

void VPPTSinkEventHandler::post(const std::string& name, std::optional<base::Dictionary> userInfo)
{
    if (auto* center = base::NotificationCenter::defaultCenter())
        center->post(name, base::Value(), std::move(userInfo));
}

void VPPTSinkEventHandler::enqueue(const std::string& name, std::optional<base::Dictionary> userInfo)
{
    base::enqueueNotificationSoon(base::Notification(name, base::Value(), std::move(userInfo)));
}

// The third argument is accepted but not sent; observers get only "wparam".
void VPPTSinkEventHandler::notifyWparamLparam(const std::string& name, int64_t wparam, int64_t)
{
    post(name, wparamInfo(wparam));
}

void VPPTSinkEventHandler::asynNotifyWparamLparam(const std::string& name, int64_t wparam, int64_t)
{
    enqueue(name, wparamInfo(wparam));
}

void VPPTSinkEventHandler::notifyObject(const std::string& name, const base::Value& object)
{
    post(name, objectInfo(kParam, object));
}

void VPPTSinkEventHandler::asynNotifyObject(const std::string& name, const base::Value& object)
{
    enqueue(name, objectInfo(kParam, object));
}

void VPPTSinkEventHandler::notifyInfo(const std::string& name, const std::optional<base::Dictionary>& info)
{
    post(name, info);
}

void VPPTSinkEventHandler::asynNotifyDict(const std::string& name, const std::optional<base::Dictionary>& dict)
{
    enqueue(name, dict);
}

// The object travels under "wparam", so parseNotify, which looks up "param", does not find it.
void VPPTSinkEventHandler::notifyObjectLparam(const std::string& name, const base::Value& object, int64_t)
{
    post(name, objectInfo(kWparam, object));
}

// Unlike the single-object functions, which still post when the object is null, this one sends
// nothing unless the name and both objects are present.
void VPPTSinkEventHandler::notifyObjectObject(const std::string& name, const base::Value& first, const base::Value& second)
{
    if (name.empty() || first.isNull() || second.isNull())
        return;
    post(name, base::Dictionary { { kWparam, first }, { kLparam, second } });
}

base::Value VPPTSinkEventHandler::parseNotify(const base::Notification& notification)
{
    const auto& userInfo = notification.userInfo();
    return userInfo ? (*userInfo)[kParam] : base::Value();
}

// An absent value gives nullopt, which keeps it distinct from a wparam of 0 that was really sent.
std::optional<int64_t> VPPTSinkEventHandler::parseWparam(const base::Notification& notification)
{
    const auto& userInfo = notification.userInfo();
    if (!userInfo || !userInfo->contains(kWparam))
        return std::nullopt;
    return (*userInfo)[kWparam].intValue();
}
