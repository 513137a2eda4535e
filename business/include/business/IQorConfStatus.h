#pragma once

#include <cstdint>

// The running meeting's status: who the local user is and how users compare.
// User ids are compared through this interface, never by plain equality.
// Implemented by the business layer; never deleted through this interface.
class IQorConfStatus {
public:
    virtual int Reserved_0() { return 0; }                          // 0
    virtual int Reserved_1() { return 0; }                          // 1
    virtual int Reserved_2() { return 0; }                          // 2
    virtual int Reserved_3() { return 0; }                          // 3
    virtual int Reserved_4() { return 0; }                          // 4
    virtual int Reserved_5() { return 0; }                          // 5
    virtual int Reserved_6() { return 0; }                          // 6
    virtual int Reserved_7() { return 0; }                          // 7
    virtual int Reserved_8() { return 0; }                          // 8
    virtual bool IsMyself(uint32_t userId) = 0;                  // 9
    virtual int Reserved_10() { return 0; }                         // 10
    virtual int Reserved_11() { return 0; }                         // 11
    virtual int Reserved_12() { return 0; }                         // 12
    virtual bool IsSameUser(uint32_t userId, uint32_t otherId) = 0; // 13

protected:
    IQorConfStatus() = default;
    IQorConfStatus(const IQorConfStatus&) = default;
    IQorConfStatus& operator=(const IQorConfStatus&) = default;
    ~IQorConfStatus() = default;
};
