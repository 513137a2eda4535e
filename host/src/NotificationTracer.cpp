/*
 * Writes each notification it observes to the transcript as one detail entry, for as long as its
 * subscription lasts.
 */
#include "host/NotificationTracer.h"

#include "base/Notification.h"

namespace host {

NotificationTracer::NotificationTracer(Transcript& transcript)
    : m_transcript(transcript)
{
    // The empty name observes every name.
    m_subscriptions.observe("", nullptr, [this](const base::Notification& notification) {
        m_transcript.addDetail("notification", describe(notification));
    });
}

// A notification "Ready" without object or user info reads "Ready (no userInfo)"; an object adds "
// from " and its description after the name.
std::string NotificationTracer::describe(const base::Notification& notification)
{
    std::string text = notification.name();
    if (!notification.object().isNull())
        text.append(" from ").append(notification.object().description());
    if (const auto& userInfo = notification.userInfo())
        text.append(" ").append(base::Value(*userInfo).description());
    else
        text.append(" (no userInfo)");
    return text;
}

} // namespace host
