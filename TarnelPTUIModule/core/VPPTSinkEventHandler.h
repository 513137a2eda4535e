#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Notification.h"
#include "base/Value.h"

// The sign-in result ("wparam": 0 is success) and the end of a sign-out
// ("wparam": its reason), as the pre-meeting sink posts them on the bus.
inline constexpr const char* kNotiLoginTN = "Noti_Login_TN";
inline constexpr const char* kNotiLogOut = "Noti_LogOut";

// The pre-meeting notification bus: every pre-meeting sink event, and many
// messages between pre-meeting windows, is posted through it on the default
// center without a sender, with its values in the userInfo under "wparam",
// "lparam" or "param". A synchronous post has run every observer when it
// returns; a queued one is delivered on a later pass of the main run loop,
// also while a modal panel runs or the user tracks a control, every call
// delivered (no coalescing). Stateless; main thread.
class VPPTSinkEventHandler {
public:
    // {"wparam": wparam as a signed 32-bit number}: 4294967295 arrives as -1.
    // lparam is not used.
    static void notifyWparamLparam(const std::string& name, int64_t wparam, int64_t lparam);
    static void asynNotifyWparamLparam(const std::string& name, int64_t wparam, int64_t lparam);
    // {"param": object}; a nil object posts without userInfo.
    static void notifyObject(const std::string& name, const base::Value& object);
    static void asynNotifyObject(const std::string& name, const base::Value& object);
    // The dictionary as the userInfo (none allowed).
    static void notifyInfo(const std::string& name, const std::optional<base::Dictionary>& info);
    static void asynNotifyDict(const std::string& name, const std::optional<base::Dictionary>& dict);
    // {"wparam": object}; lparam is not used. Callers pass adapters, never
    // nil; a nil object posts without userInfo.
    static void notifyObjectLparam(const std::string& name, const base::Value& object, int64_t lparam);
    // {"wparam": first, "lparam": second}; posts nothing when either is nil
    // or the name is empty.
    static void notifyObjectObject(const std::string& name, const base::Value& first, const base::Value& second);
    // An event's value as the 32-bit signed number the bus posts.
    static base::Value numberValue(uint32_t value) { return base::Value(static_cast<int32_t>(value)); }
    // The userInfo's "param" value; nil when absent.
    static base::Value parseNotify(const base::Notification& notification);
    // The userInfo's "wparam" number; nothing when absent.
    static std::optional<int64_t> parseWparam(const base::Notification& notification);

private:
    static std::optional<base::Dictionary> wparamInfo(int64_t wparam);
    static std::optional<base::Dictionary> objectInfo(const char* key, const base::Value& object);
    static void post(const std::string& name, std::optional<base::Dictionary> userInfo);
    static void enqueue(const std::string& name, std::optional<base::Dictionary> userInfo);
};
