#pragma once

#include <optional>
#include <string>

#include "base/Object.h"

// The screen-mirroring receiver plug-in's manager, held by the central UI
// manager.
//
// Not built yet: only what the in-meeting sink asks is declared, doing nothing
// and answering NO; the UI manager holds none, so the calls reach nothing.
class VMCastrelMgr : public base::Object {
public:
    // Either text is nil when the sink got it empty.
    virtual void checkUpdateReceivedWithLatestVersion(const std::optional<std::string>& latestVersion,
                                                      const std::optional<std::string>& downloadUrl)
    {
        (void)latestVersion, (void)downloadUrl;
    }

    // Ends what the manager shows and watches; the UI manager calls it at teardown.
    virtual void castrelDidInstalled() { }
    // Asked by the share-select window: the receiver must be downloaded
    // before an AirPlay share; installing it (the share starts once it is
    // installed); its download window closes with the select window.
    virtual bool needDownloadCastrel() const { return false; }
    virtual void installCastrel() { }
    virtual void closeWindow() { }
    virtual void cleanUp() { }

protected:
    VMCastrelMgr() = default;
};
