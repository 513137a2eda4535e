#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/VPAppAdapterBase.h"

class IFBAuthHelper;

// The helper adapter over the business layer's web authorisation helper for
// Facebook and Google sign-in. Without the helper every operation answers
// nil, null or NO.
class VPFBAuthHelperAdapter : public VPAppAdapterBase {
public:
    static std::shared_ptr<VPFBAuthHelperAdapter> create();

    IFBAuthHelper* getFBAuthHelper() const;

    bool initFacebookAuth(void* window);
    void updateAuthWindow(void* window);
    void* getUIHandle();
    void term();
    bool navigateFBAuthURL();
    void showAuthWindow(bool show);
    // The addresses: nil when the helper gives none.
    std::optional<std::string> generateFBLoginURL();
    std::optional<std::string> generateFBLogoutURL();
    std::optional<std::string> generateGoogleLoginURL();
    std::optional<std::string> generateGoogleLogoutURL();

protected:
    VPFBAuthHelperAdapter() = default;
};
