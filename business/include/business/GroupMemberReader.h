#pragma once

// The messenger's reader of large group member lists, which it reads in the background.
// Its operations are declared with the features that call them. Implemented
// by the business layer; never deleted through this interface.
class GroupMemberReader {
protected:
    GroupMemberReader() = default;
    GroupMemberReader(const GroupMemberReader&) = default;
    GroupMemberReader& operator=(const GroupMemberReader&) = default;
    ~GroupMemberReader() = default;
};
