#pragma once

#include <optional>
#include <string>

#include "base/Notification.h"
#include "base/Value.h"

// The in-meeting event bus: the one way the module turns a conference event
// into a process notification, posted on the default center without a
// sender, its values under "param" or under the caller's own keys (the sink's
// "Param_" keys). A synchronous post has run every observer when it returns;
// a queued one is delivered on a later pass of the main run loop, also while
// a modal panel runs or the user tracks a menu, slider or window drag, every
// call delivered (no coalescing). Stateless; main thread.
class VPConfEventHandler {
public:
    // {"param": object}; a nil object posts without userInfo.
    static void notifyObject(const std::string& name, const base::Value& object);
    // The dictionary as the userInfo, unchanged (none allowed).
    static void notifyDict(const std::string& name, const std::optional<base::Dictionary>& dict);
    static void asynNotifyObject(const std::string& name, const base::Value& object);
    static void asynNotifyDict(const std::string& name, const std::optional<base::Dictionary>& dict);
    // The userInfo's "param" value; nil when absent.
    static base::Value parseNotify(const base::Notification& notification);

private:
    static std::optional<base::Dictionary> paramInfo(const base::Value& object);
};
