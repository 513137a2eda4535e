#pragma once

#include "base/Subscriptions.h"
#include "host/Transcript.h"

namespace host {

// Writes every notification posted on the default notification center to the
// transcript while it lives, as a detail (a verbose transcript writes it out):
// its name, its sender when it has one, and its userInfo ("no userInfo" when
// the poster gave none, which is not the same as an empty one).
class NotificationTracer {
public:
    explicit NotificationTracer(Transcript& transcript);
    NotificationTracer(const NotificationTracer&) = delete;
    NotificationTracer& operator=(const NotificationTracer&) = delete;

    static std::string describe(const base::Notification& notification);

private:
    Transcript& m_transcript;
    base::Subscriptions m_subscriptions;
};

} // namespace host
