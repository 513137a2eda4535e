#pragma once

// The business layer's real-name authentication helper: registering and verifying a phone number.
// Its operations are declared with the features that call them. Implemented
// by the business layer; never deleted through this interface.
class ITNPTRealNameAuthHelper {
protected:
    ITNPTRealNameAuthHelper() = default;
    ITNPTRealNameAuthHelper(const ITNPTRealNameAuthHelper&) = default;
    ITNPTRealNameAuthHelper& operator=(const ITNPTRealNameAuthHelper&) = default;
    ~ITNPTRealNameAuthHelper() = default;
};
