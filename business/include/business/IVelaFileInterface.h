#pragma once

#include <cstdint>

#include "qorlib/QorString.h"

// One file shared in chats, as the file content manager hands it out. The
// manager owns it: whoever takes one hands it back (FileContentMgr::ReleaseFile).
class IVelaFileInterface {
public:
    using QorString = Qor::CStringT<char>;

    virtual int32_t GetFileType() = 0;                              // 0
    virtual QorString GetLocalPath() = 0;                           // 1
    virtual QorString GetURL() = 0;                                 // 2
    virtual QorString GetFileName() = 0;                            // 3
    virtual QorString GetSessionID() = 0;                           // 4
    virtual uint64_t GetFileSize() = 0;                             // 5
    virtual QorString GetOwnerJID() = 0;                            // 6
    // Milliseconds since 1970.
    virtual int64_t GetTimeStamp() = 0;                             // 7
    virtual QorString GetMessageID() = 0;                           // 8
    virtual QorString GetWebFileID() = 0;                           // 9
    virtual QorString GetPreviewPath() = 0;                         // 10

protected:
    IVelaFileInterface() = default;
    IVelaFileInterface(const IVelaFileInterface&) = default;
    IVelaFileInterface& operator=(const IVelaFileInterface&) = default;
    ~IVelaFileInterface() = default;
};
