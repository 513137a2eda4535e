#pragma once

#include <memory>

#include "base/Object.h"
#include "core/OpenFileLimit.h"

class VMDirectShareMgr;
class VMDownloadMgr;
class VMSecurityMgr;

// The UI manager the module root owns: the direct-share, download, alert and
// security managers and the module's event centre.
//
// Not built yet beyond the open-file limit: the accessors the sink reaches
// through answer nil.
class VMPTUIMgr : public base::Object {
public:
    static std::shared_ptr<VMPTUIMgr> create() { return std::shared_ptr<VMPTUIMgr>(new VMPTUIMgr()); }

    virtual VMSecurityMgr* getSecurityMgr() { return nullptr; }
    virtual VMDirectShareMgr* directShareMgr() { return nullptr; }
    virtual VMDownloadMgr* downloadMgr() { return nullptr; }

    // Raises the open-file limit to at least `count`: `count`, or -1 when the
    // limit cannot be read or set.
    int increaseOpenFileMax(int count) { return increase_open_file_max(count, *m_openFileLimit); }
    void resetFileHandleCount() { increaseOpenFileMax(1024); }
    // Where the limit is read and set (the system's unless a test says).
    void setOpenFileLimitAccess(std::shared_ptr<OpenFileLimitAccess> access) { m_openFileLimit = std::move(access); }

protected:
    VMPTUIMgr() = default;

private:
    std::shared_ptr<OpenFileLimitAccess> m_openFileLimit = std::make_shared<OpenFileLimitAccess>();
};
