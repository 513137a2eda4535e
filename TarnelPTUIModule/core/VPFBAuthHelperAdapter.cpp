#include "core/VPFBAuthHelperAdapter.h"

#include "business/IFBAuthHelper.h"
#include "business/ITNPTAppAPI.h"

namespace {

std::optional<std::string> addressOrNil(std::string address)
{
    return address.empty() ? std::nullopt : std::optional<std::string>(std::move(address));
}

} // namespace

std::shared_ptr<VPFBAuthHelperAdapter> VPFBAuthHelperAdapter::create()
{
    return std::shared_ptr<VPFBAuthHelperAdapter>(new VPFBAuthHelperAdapter());
}

IFBAuthHelper* VPFBAuthHelperAdapter::getFBAuthHelper() const
{
    ITNPTAppAPI* app = getptAppAPI();
    return app ? app->GetFBAuthHelper() : nullptr;
}

bool VPFBAuthHelperAdapter::initFacebookAuth(void* window)
{
    IFBAuthHelper* helper = getFBAuthHelper();
    return helper && helper->InitFacebookAuth(window);
}

void VPFBAuthHelperAdapter::updateAuthWindow(void* window)
{
    if (IFBAuthHelper* helper = getFBAuthHelper())
        helper->UpdateAuthWindow(window);
}

void* VPFBAuthHelperAdapter::getUIHandle()
{
    IFBAuthHelper* helper = getFBAuthHelper();
    return helper ? helper->GetUIHandle() : nullptr;
}

void VPFBAuthHelperAdapter::term()
{
    if (IFBAuthHelper* helper = getFBAuthHelper())
        helper->Term();
}

bool VPFBAuthHelperAdapter::navigateFBAuthURL()
{
    IFBAuthHelper* helper = getFBAuthHelper();
    return helper && helper->NavigateFBAuthURL();
}

void VPFBAuthHelperAdapter::showAuthWindow(bool show)
{
    if (IFBAuthHelper* helper = getFBAuthHelper())
        helper->ShowAuthWindow(show);
}

std::optional<std::string> VPFBAuthHelperAdapter::generateFBLoginURL()
{
    IFBAuthHelper* helper = getFBAuthHelper();
    if (!helper)
        return std::nullopt;
    std::string url;
    helper->GenerateFBLoginURL(url, 1);
    return addressOrNil(std::move(url));
}

std::optional<std::string> VPFBAuthHelperAdapter::generateFBLogoutURL()
{
    IFBAuthHelper* helper = getFBAuthHelper();
    if (!helper)
        return std::nullopt;
    std::string url;
    helper->GenerateFBLogoutURL(url);
    return addressOrNil(std::move(url));
}

std::optional<std::string> VPFBAuthHelperAdapter::generateGoogleLoginURL()
{
    IFBAuthHelper* helper = getFBAuthHelper();
    if (!helper)
        return std::nullopt;
    std::string url;
    helper->GenerateGoogleLoginURL(url, 1);
    return addressOrNil(std::move(url));
}

std::optional<std::string> VPFBAuthHelperAdapter::generateGoogleLogoutURL()
{
    IFBAuthHelper* helper = getFBAuthHelper();
    if (!helper)
        return std::nullopt;
    std::string url;
    helper->GenerateGoogleLogoutURL(url);
    return addressOrNil(std::move(url));
}
