#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/VPAppAdapterBase.h"

class ITNPTSettingHelper;

// The helper adapter over the business layer's setting helper: the general
// settings word and the sign-in restrictions. Without the helper every
// operation answers 0 or NO, unless said.
class VPSettingHelperAdapter : public VPAppAdapterBase {
public:
    static std::shared_ptr<VPSettingHelperAdapter> create();

    ITNPTSettingHelper* getSettingHelper() const;

    void setGeneralSettings(uint32_t bits);
    uint32_t getGeneralSettings();
    bool getStartWhenLaunchWindows();
    bool getShowOnlineUser();
    bool getShowProfilePicture();
    bool isGoogleLoginDisabled();
    bool isFacebookLoginDisabled();
    bool isSSOLoginDisable();
    // -1 without the helper.
    int getMessengerGoIdleInMinutes();
    void setMessengerGoIdleInMinutes(int minutes);
    // The domains sign-in is restricted to, split at every "&" and every ";"
    // with empty pieces kept; nil when there is no restriction.
    std::optional<std::vector<std::string>> getRestrctedLoginDomainArray();

protected:
    VPSettingHelperAdapter() = default;

private:
    bool flag(bool (ITNPTSettingHelper::*getter)()) const;
};
