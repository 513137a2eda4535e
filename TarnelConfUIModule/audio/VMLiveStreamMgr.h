#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"
#include "business/QorConfRecords.h"

namespace ui {
class Screen;
}

// The meeting's live streaming, held by the central UI manager: lists the
// channels the service set up for the meeting, opens a channel's start page
// in the user's browser, tells whether a stream is being prepared or is on
// air, opens or copies a channel's viewer link and asks the service to stop.
// It keeps nothing between calls: the channel list is asked for each time.
class VMLiveStreamMgr : public base::Object {
public:
    static std::shared_ptr<VMLiveStreamMgr> create();
    // The meeting's channels in display order, asked of the meeting status
    // afresh; empty when it has none or refuses the query.
    static std::vector<tagQorLiveChannel> getLiveChannelList();

    // The business layer's live-stream state changed: the indicators follow.
    virtual void liveStreamStatusChanged(uint32_t status);
    // A stream on the channel at that position did not start in time.
    virtual void liveStreamStartTimeOut(uint32_t value);
    // Gallery (YES) or speaker layout of the live stream.
    virtual void setLayoutMode(bool gallery);

    virtual bool isLiveStreamAvailable() const;
    // Has no effect.
    virtual void cleanUp() { }

    // Null when no channel is live or connecting.
    virtual std::optional<std::string> getLiveOnOrConnectingChannelKey() const;
    // Stops the meeting's stream, whatever the key; a refusal is told by an alert.
    virtual void stopLiveStreamForKey(const std::optional<std::string>& key);
    // Has no effect.
    void pauseLiveStreamForKey(const std::optional<std::string>& /*key*/) { }
    virtual void startLiveStreamForChannelKey(const std::string& key);
    void openViewerURLForChannelkey(const std::optional<std::string>& key);
    void copyViewerURLForChannelkey(const std::optional<std::string>& key);

    virtual bool hasLiveOnStream() const;
    virtual bool isLiveConnecting() const;
    // Null when no channel is on air.
    virtual std::optional<std::string> getLiveOnChannelKey() const;
    // Null when the list is unavailable or empty; empty when none is on air.
    std::optional<std::vector<std::string>> getLiveOnChannelKeys() const;
    // Null for an unknown key or a channel without a name.
    virtual std::optional<std::string> getChannelNameForChannelKey(const std::string& key) const;
    std::optional<std::string> getViewerURLForChannelKey(const std::optional<std::string>& key) const;
    // Null for a position outside the list or a channel without a name.
    std::optional<std::string> getChanelNameForIndex(int32_t index) const;

protected:
    VMLiveStreamMgr() = default;

private:
    static void openInBrowser(const std::string& address);
    static void showTip(const std::string& text);
    static std::shared_ptr<ui::Screen> tipScreen();
};
