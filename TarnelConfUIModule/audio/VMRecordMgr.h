#pragma once

#include "base/Object.h"

// The recording manager.
//
// Not built yet: only the local recording's state is declared, answering 0
// (not recording); nothing creates it.
class VMRecordMgr : public base::Object {
public:
    // 1 recording, 2 paused.
    virtual int getLocalRecordStatus() const { return 0; }

protected:
    VMRecordMgr() = default;
};
