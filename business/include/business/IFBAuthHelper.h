#pragma once

#include <cstdint>
#include <string>

#include "qorlib/QorString.h"

// The business layer's helper for web sign-in with a social account. Its
// addresses are plain standard strings. Implemented by the business layer;
// never deleted through this interface.
class IFBAuthHelper {
public:
    using QorString = Qor::CStringT<char>;

    virtual int Reserved_0() { return 0; }                          // 0
    virtual bool InitFacebookAuth(void* window) = 0;                // 1
    virtual void UpdateAuthWindow(void* window) = 0;                // 2
    virtual void* GetUIHandle() = 0;                                // 3
    virtual void Term() = 0;                                        // 4
    virtual bool NavigateFBAuthURL() = 0;                           // 5
    virtual void ShowAuthWindow(bool show) = 0;                     // 6
    virtual void GenerateFBLoginURL(std::string& url, int32_t flags) = 0; // 7
    virtual void GenerateFBLogoutURL(std::string& url) = 0;         // 8
    virtual void GenerateGoogleLoginURL(std::string& url, int32_t flags) = 0; // 9
    virtual void GenerateGoogleLogoutURL(std::string& url) = 0;     // 10

protected:
    IFBAuthHelper() = default;
    IFBAuthHelper(const IFBAuthHelper&) = default;
    IFBAuthHelper& operator=(const IFBAuthHelper&) = default;
    ~IFBAuthHelper() = default;
};

