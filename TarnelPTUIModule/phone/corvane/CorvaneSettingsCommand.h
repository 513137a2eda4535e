#pragma once

#include <string>

#include "base/Value.h"

class VMSettingWindowController;

// The partner softphone's "setConfigurationOptions?" command: each
// "key=value" part sets one meeting setting, tells the in-meeting module, or
// hands the value to the Settings window.
class CorvaneSettingsCommand {
public:
    static constexpr const char* kPrefix = "corvanemeeting://setConfigurationOptions?";

    // NO for an empty address, one without the prefix or with nothing after
    // it; otherwise every part is applied and YES. `sender` is the object the
    // notifications come from.
    bool apply(const std::string& url, const base::Value& sender) const;

private:
    void applyPart(const std::string& part, const base::Value& sender) const;
    static void applyShareViewSetting(bool value);
    static void applyDualMonitor(bool value);
    static void refreshShareViewCheckBoxes();
};
