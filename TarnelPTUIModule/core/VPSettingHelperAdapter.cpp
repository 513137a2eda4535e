#include "core/VPSettingHelperAdapter.h"

#include "business/ITNPTAppAPI.h"
#include "business/ITNPTSettingHelper.h"

std::shared_ptr<VPSettingHelperAdapter> VPSettingHelperAdapter::create()
{
    return std::shared_ptr<VPSettingHelperAdapter>(new VPSettingHelperAdapter());
}

ITNPTSettingHelper* VPSettingHelperAdapter::getSettingHelper() const
{
    ITNPTAppAPI* app = getptAppAPI();
    return app ? app->GetSettingHelper() : nullptr;
}

bool VPSettingHelperAdapter::flag(bool (ITNPTSettingHelper::*getter)()) const
{
    ITNPTSettingHelper* helper = getSettingHelper();
    return helper && (helper->*getter)();
}

void VPSettingHelperAdapter::setGeneralSettings(uint32_t bits)
{
    if (ITNPTSettingHelper* helper = getSettingHelper())
        helper->SetGeneralSettings(bits);
}

uint32_t VPSettingHelperAdapter::getGeneralSettings()
{
    ITNPTSettingHelper* helper = getSettingHelper();
    return helper ? helper->GetGeneralSettings() : 0;
}

bool VPSettingHelperAdapter::getStartWhenLaunchWindows() { return flag(&ITNPTSettingHelper::GetStartWhenLaunchWindows); }
bool VPSettingHelperAdapter::getShowOnlineUser() { return flag(&ITNPTSettingHelper::GetShowOnlineUser); }
bool VPSettingHelperAdapter::getShowProfilePicture() { return flag(&ITNPTSettingHelper::GetShowProfilePicture); }
bool VPSettingHelperAdapter::isGoogleLoginDisabled() { return flag(&ITNPTSettingHelper::IsGoogleLoginDisabled); }
bool VPSettingHelperAdapter::isFacebookLoginDisabled() { return flag(&ITNPTSettingHelper::IsFacebookLoginDisabled); }
bool VPSettingHelperAdapter::isSSOLoginDisable() { return flag(&ITNPTSettingHelper::IsSSOLoginDisable); }

int VPSettingHelperAdapter::getMessengerGoIdleInMinutes()
{
    ITNPTSettingHelper* helper = getSettingHelper();
    return helper ? helper->GetMessengerGoIdleInMinutes() : -1;
}

void VPSettingHelperAdapter::setMessengerGoIdleInMinutes(int minutes)
{
    if (ITNPTSettingHelper* helper = getSettingHelper())
        helper->SetMessengerGoIdleInMinutes(minutes);
}

std::optional<std::vector<std::string>> VPSettingHelperAdapter::getRestrctedLoginDomainArray()
{
    ITNPTSettingHelper* helper = getSettingHelper();
    if (!helper)
        return std::nullopt;
    const std::string domains = helper->GetRestrictedLoginDomains().str();
    if (domains.empty())
        return std::nullopt;
    std::vector<std::string> pieces(1);
    for (char c : domains) {
        if (c == '&' || c == ';')
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}
