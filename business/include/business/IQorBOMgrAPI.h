#pragma once

// Breakout rooms of the running meeting. Implemented by the business layer;
// never deleted through this interface.
class IQorBOMgrAPI {
public:
    virtual int Reserved_0() { return 0; }                          // 0
    virtual int Reserved_1() { return 0; }                          // 1
    virtual int Reserved_2() { return 0; }                          // 2
    virtual int Reserved_3() { return 0; }                          // 3
    virtual int Reserved_4() { return 0; }                          // 4
    virtual int Reserved_5() { return 0; }                          // 5
    virtual int Reserved_6() { return 0; }                          // 6
    virtual int Reserved_7() { return 0; }                          // 7
    // This client is in a breakout session.
    virtual bool IsInBOSession() = 0;                               // 8

protected:
    IQorBOMgrAPI() = default;
    IQorBOMgrAPI(const IQorBOMgrAPI&) = default;
    IQorBOMgrAPI& operator=(const IQorBOMgrAPI&) = default;
    ~IQorBOMgrAPI() = default;
};
