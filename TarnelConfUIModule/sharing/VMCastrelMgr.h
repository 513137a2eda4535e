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
    virtual void cleanUp() { }

protected:
    VMCastrelMgr() = default;
};
