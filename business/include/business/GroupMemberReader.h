#pragma once

#include <cstdint>

#include "qorlib/QorString.h"

namespace ns_vela_messager {
class AsynReadGroupMemberUICallback;
}

// The messenger's reader of large group member lists, which it reads in the
// background; a finished read is reported through the messaging sink.
// Implemented by the business layer; never deleted through this interface.
class GroupMemberReader {
public:
    using QorString = Qor::CStringT<char>;

    // Reads the member list again.
    virtual bool ReadMemberList(const QorString& groupId) = 0;      // 0
    // Brings the member list up to date with the server.
    virtual bool SyncMemberList(const QorString& groupId) = 0;      // 1
    // Non-zero once a member list has been read for the group.
    virtual int32_t HasMemberList(const QorString& groupId) = 0;    // 2
    // Non-zero while the member list is older than the server's.
    virtual int32_t NeedsMemberSync(const QorString& groupId) = 0;  // 3
    // Where finished reads are reported; null removes it.
    virtual bool SetUISink(ns_vela_messager::AsynReadGroupMemberUICallback* sink) = 0; // 4

protected:
    GroupMemberReader() = default;
    GroupMemberReader(const GroupMemberReader&) = default;
    GroupMemberReader& operator=(const GroupMemberReader&) = default;
    ~GroupMemberReader() = default;
};
