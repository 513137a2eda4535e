#pragma once

#include <optional>
#include <string>

#include "base/Object.h"

// Downloads the module's add-ons.
//
// Not built yet: only what the sink asks of it, doing nothing.
class VMDownloadMgr : public base::Object {
public:
    virtual void checkUpdateReturn(const std::optional<std::string>& /*version*/,
                                   const std::optional<std::string>& /*downloadURL*/,
                                   const std::optional<std::string>& /*releaseNote*/,
                                   const std::optional<std::string>& /*requestId*/, uint32_t /*result*/) { }
    // Asks whether the add-on of that type needs an update.
    virtual void checkUpdateForType(int /*type*/) { }
    virtual void cleanUp() { }
    // Whether the add-on of that type (1 code-snippet editor, 2 retina
    // images, 3 phone add-on) is installed. Not built yet: NO.
    static bool isInstalledForType(int /*type*/) { return false; }

protected:
    VMDownloadMgr() = default;
};
