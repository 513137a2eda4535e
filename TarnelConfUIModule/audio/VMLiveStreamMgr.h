#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Object.h"

// The meeting's live streaming, held by the central UI manager.
//
// Not built yet: only what the in-meeting sink asks is declared, doing nothing
// and answering NO; the UI manager holds none, so the calls reach nothing.
class VMLiveStreamMgr : public base::Object {
public:
    virtual void liveStreamStatusChanged(uint32_t status) { (void)status; }
    virtual void liveStreamStartTimeOut(uint32_t value) { (void)value; }
    // Gallery (YES) or speaker layout of the live stream.
    virtual void setLayoutMode(bool gallery) { (void)gallery; }

    // Ends what the manager shows and watches; the UI manager calls it at teardown.
    virtual bool isLiveStreamAvailable() const { return false; }
    virtual void cleanUp() { }

    // Asked by the toolbar's More menu. Null when no channel is live or connecting.
    virtual std::optional<std::string> getLiveOnOrConnectingChannelKey() const { return std::nullopt; }
    // Null stops the stream on air.
    virtual void stopLiveStreamForKey(const std::optional<std::string>& /*key*/) { }
    virtual void startLiveStreamForChannelKey(const std::string& /*key*/) { }

    // Asked by the indicator strip's live-stream view and its tip.
    virtual bool hasLiveOnStream() const { return false; }
    virtual bool isLiveConnecting() const { return false; }
    // Null when no channel is on air.
    virtual std::optional<std::string> getLiveOnChannelKey() const { return std::nullopt; }
    // Null for an unknown key or a channel without a name.
    virtual std::optional<std::string> getChannelNameForChannelKey(const std::string& /*key*/) const { return std::nullopt; }

protected:
    VMLiveStreamMgr() = default;
};
