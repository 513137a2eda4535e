#pragma once

#include <cstdint>
#include <vector>

#include "qorlib/QorString.h"

// One time a file was shared into a chat: when, into which chat (a group's
// ID, or the peer's JID for a one-to-one chat) and which file. The file that
// lists it owns it.
class IVelaShareAction {
public:
    using QorString = Qor::CStringT<char>;

    // Milliseconds since 1970.
    virtual int64_t GetShareTime() = 0;                             // 0
    virtual QorString GetSharedToID() = 0;                          // 1
    virtual QorString GetWebFileID() = 0;                           // 2

protected:
    IVelaShareAction() = default;
    IVelaShareAction(const IVelaShareAction&) = default;
    IVelaShareAction& operator=(const IVelaShareAction&) = default;
    ~IVelaShareAction() = default;
};

// The share actions of one file, oldest first as the server keeps them. An
// entry may be null (an action the messenger could not read).
class IVelaShareActionList {
public:
    virtual bool HasEntries() = 0;                                  // 0
    virtual std::vector<IVelaShareAction*> GetEntries() = 0;        // 1

protected:
    IVelaShareActionList() = default;
    IVelaShareActionList(const IVelaShareActionList&) = default;
    IVelaShareActionList& operator=(const IVelaShareActionList&) = default;
    ~IVelaShareActionList() = default;
};
