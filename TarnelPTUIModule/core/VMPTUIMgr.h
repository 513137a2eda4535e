#pragma once

#include <memory>

#include "base/Object.h"

class VMDirectShareMgr;
class VMDownloadMgr;
class VMSecurityMgr;

// The UI manager the module root owns: the direct-share, download, alert and
// security managers and the module's event centre.
//
// Not built yet: only the accessors the sink reaches through, answering nil.
class VMPTUIMgr : public base::Object {
public:
    static std::shared_ptr<VMPTUIMgr> create() { return std::shared_ptr<VMPTUIMgr>(new VMPTUIMgr()); }

    virtual VMSecurityMgr* getSecurityMgr() { return nullptr; }
    virtual VMDirectShareMgr* directShareMgr() { return nullptr; }
    virtual VMDownloadMgr* downloadMgr() { return nullptr; }

protected:
    VMPTUIMgr() = default;
};
