#pragma once

// Whether the account may name alternative hosts. Implemented by the business
// layer; never deleted through this interface.
class IAlternativeHostSupport {
public:
    virtual bool IsSupportAlternativeHost() = 0;                    // 0

protected:
    IAlternativeHostSupport() = default;
    IAlternativeHostSupport(const IAlternativeHostSupport&) = default;
    IAlternativeHostSupport& operator=(const IAlternativeHostSupport&) = default;
    ~IAlternativeHostSupport() = default;
};
