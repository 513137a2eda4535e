#pragma once

#include <cstdint>

#include "qorlib/QorString.h"

class IVelaShareActionList;

// Where a file stands on this computer. The file that answers it owns it.
class IVelaFileLocalState {
public:
    virtual bool IsDownloading() = 0;                               // 0
    virtual bool IsDownloaded() = 0;                                // 1
    virtual bool IsPreviewDownloaded() = 0;                         // 2

protected:
    IVelaFileLocalState() = default;
    IVelaFileLocalState(const IVelaFileLocalState&) = default;
    IVelaFileLocalState& operator=(const IVelaFileLocalState&) = default;
    ~IVelaFileLocalState() = default;
};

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
    virtual int32_t GetDateType() = 0;                              // 11
    // Null when the messenger keeps no state for the file.
    virtual IVelaFileLocalState* GetLocalState() = 0;               // 12
    // Null when the file was never shared into a chat.
    virtual IVelaShareActionList* GetShareActions() = 0;            // 13
    // A delete, rename or unshare asked for and not answered yet.
    virtual bool IsDeletePending() = 0;                             // 14
    virtual bool IsRenamePending() = 0;                             // 15
    virtual bool IsUnsharePending() = 0;                            // 16

protected:
    IVelaFileInterface() = default;
    IVelaFileInterface(const IVelaFileInterface&) = default;
    IVelaFileInterface& operator=(const IVelaFileInterface&) = default;
    ~IVelaFileInterface() = default;
};
