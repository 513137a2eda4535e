#pragma once

// The participants of the running meeting, by index.
// Its operations are declared with the features that call them. Implemented
// by the business layer; never deleted through this interface.
class IQorUserList {
protected:
    IQorUserList() = default;
    IQorUserList(const IQorUserList&) = default;
    IQorUserList& operator=(const IQorUserList&) = default;
    ~IQorUserList() = default;
};
