#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"
#include "base/Subscriptions.h"

class IQorConfMgrAPI;
class IQorUser;
class IQorVideoAPI;
class VPActiveVideoSizeSinkProtocol;

// Watches the bandwidth of the video shown in the active-speaker view and
// tells that view when to turn the video small and which warning to show.
// A poor downlink of the local user, or a poor uplink of the user shown,
// makes the video small; the local user's own video is never reduced.
// Missing business objects count as enough bandwidth. Main thread only.
class VPActiveVideoSizeHelper : public base::Object {
public:
    // The sink is held weakly; bandwidth notifications re-evaluate at once.
    static std::shared_ptr<VPActiveVideoSizeHelper> create(const std::shared_ptr<VPActiveVideoSizeSinkProtocol>& sink);

    // Re-evaluates the bandwidth: the sink always re-reads the prompt, and
    // hears adjustVideoMode only when the mode changes.
    void updateVideoFrame();
    // Whether the shown video should be small; may compose the prompt.
    bool isCurrentBandWidthLow();
    // Composes the warning for that user; keeps the old one when the user is
    // unknown or has no name.
    void updatePromptString(uint32_t userId);

    bool isSmallVideoMode() const { return m_isSmallVideo; }
    const std::optional<std::string>& promptString() const { return m_promptString; }
    void setPromptString(std::optional<std::string> prompt) { m_promptString = std::move(prompt); }

    static IQorConfMgrAPI* getConfAPI();
    static IQorVideoAPI* getVideoApi();
    static IQorUser* getMyUser();

    // Stops listening, forgets the sink and leaves the small mode.
    void cleanup();

private:
    VPActiveVideoSizeHelper() = default;
    void initNotifications();
    void onVideoBandWidthChanged();

    bool m_isSmallVideo { false };
    std::weak_ptr<VPActiveVideoSizeSinkProtocol> m_sink;
    std::optional<std::string> m_promptString;
    base::Subscriptions m_subscriptions;
};
