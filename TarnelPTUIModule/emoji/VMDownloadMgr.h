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
    // Add-on types.
    static constexpr int kCodeSnippetAddon = 1;
    static constexpr int kRetinaImagesAddon = 2;
    static constexpr int kPhoneAddon = 3;
    // Whether the add-on of that type is installed; NO for other types. Not
    // built yet: none is, unless a test says so.
    static bool isInstalledForType(int type);
    static void setInstalledForTesting(int type, bool installed);

protected:
    VMDownloadMgr() = default;
};
