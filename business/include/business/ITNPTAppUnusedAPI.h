#pragma once

// The fourth table of the pre-meeting application interface. The modules never
// call it; it is declared so that the tables after it sit where the business
// layer puts them. Never deleted through it.
class ITNPTAppUnusedAPI {
public:
    virtual int UnusedReserved_0() { return 0; }                    // 0

protected:
    ITNPTAppUnusedAPI() = default;
    ITNPTAppUnusedAPI(const ITNPTAppUnusedAPI&) = default;
    ITNPTAppUnusedAPI& operator=(const ITNPTAppUnusedAPI&) = default;
    ~ITNPTAppUnusedAPI() = default;
};
