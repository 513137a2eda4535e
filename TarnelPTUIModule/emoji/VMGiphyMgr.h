#pragma once

#include <string>

#include "base/Notification.h"
#include "base/Object.h"

// The GIF picker's manager.
//
// Not built yet: nothing makes it. Only what the chat panes need of it: the
// hand-over of a GIF download's completion to the pane of its session.
class VMGiphyMgr : public base::Object {
public:
    // Sends a picked GIF to the session through its pane, with a body for
    // clients that cannot show GIFs (the picker's work, not built yet).
    virtual void sendMessageForGiphy(const std::string& /*sessionID*/, const std::string& /*giphyString*/,
                                     const std::string& /*giphyID*/) { }
    // A "kIM_GiphyDownloaded" notification with a non-empty "_session_id"
    // goes to that session's pane: YES. NO when the session has no pane
    // (the picker then takes it itself).
    static bool isProcessedByChatSessionView(const base::Notification& notification);

protected:
    VMGiphyMgr() = default;
};
