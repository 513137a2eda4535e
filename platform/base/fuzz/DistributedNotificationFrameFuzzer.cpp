// Datagrams from other processes through the distributed notification frame.
// A frame that decodes must encode again (a receiver's notification can be
// posted on), and that frame must decode to the same notification.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "base/DistributedNotificationFrame.h"

namespace {

std::optional<std::string> encode(const base::Notification& notification)
{
    const std::string* sender = notification.object().string();
    return base::DistributedNotificationFrame::encode(notification.name(), sender ? *sender : std::string_view(),
                                                      notification.userInfo());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using base::DistributedNotificationFrame;
    const std::string_view frame(reinterpret_cast<const char*>(data), size);
    const auto notification = DistributedNotificationFrame::decode(frame);
    if (!notification)
        return 0;
    const auto encoded = encode(*notification);
    if (!encoded)
        std::abort(); // accepted from a peer, yet cannot be sent on
    const auto again = DistributedNotificationFrame::decode(*encoded);
    if (!again || again->name() != notification->name() || !(again->object() == notification->object()))
        std::abort();
    const auto reencoded = encode(*again);
    if (!reencoded || *reencoded != *encoded)
        std::abort();
    return 0;
}
