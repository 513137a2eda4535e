#pragma once

// The business layer's helper for web sign-in with a social account.
// Its operations are declared with the features that call them. Implemented
// by the business layer; never deleted through this interface.
class IFBAuthHelper {
protected:
    IFBAuthHelper() = default;
    IFBAuthHelper(const IFBAuthHelper&) = default;
    IFBAuthHelper& operator=(const IFBAuthHelper&) = default;
    ~IFBAuthHelper() = default;
};
