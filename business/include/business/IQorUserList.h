#pragma once

class IQorUser;

// The participants of the running meeting, by index.
// Its operations are declared with the features that call them. Implemented
// by the business layer; never deleted through this interface.
class IQorUserList {
public:
    virtual int Reserved_0() { return 0; }                         // 0
    virtual int Reserved_1() { return 0; }                         // 1
    virtual int Reserved_2() { return 0; }                         // 2
    virtual int Reserved_3() { return 0; }                         // 3
    virtual int Reserved_4() { return 0; }                         // 4
    // The local user; null outside a meeting.
    virtual IQorUser* GetMySelf() = 0;                             // 5

protected:
    IQorUserList() = default;
    IQorUserList(const IQorUserList&) = default;
    IQorUserList& operator=(const IQorUserList&) = default;
    ~IQorUserList() = default;
};
