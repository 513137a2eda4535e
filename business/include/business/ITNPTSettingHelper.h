#pragma once

// The business layer's setting helper: the user's pre-meeting settings.
// Its operations are declared with the features that call them. Implemented
// by the business layer; never deleted through this interface.
class ITNPTSettingHelper {
protected:
    ITNPTSettingHelper() = default;
    ITNPTSettingHelper(const ITNPTSettingHelper&) = default;
    ITNPTSettingHelper& operator=(const ITNPTSettingHelper&) = default;
    ~ITNPTSettingHelper() = default;
};
