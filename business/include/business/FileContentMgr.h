#pragma once

// The messenger's file content manager: files shared in chats.
// Its operations are declared with the features that call them. Implemented
// by the business layer; never deleted through this interface.
class FileContentMgr {
protected:
    FileContentMgr() = default;
    FileContentMgr(const FileContentMgr&) = default;
    FileContentMgr& operator=(const FileContentMgr&) = default;
    ~FileContentMgr() = default;
};
