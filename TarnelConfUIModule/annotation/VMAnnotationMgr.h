#pragma once

#include "base/Object.h"

// The annotation manager of one share view.
//
// Not built yet: its two states the divider of the split view reads are
// declared, answering NO; nothing creates it.
class VMAnnotationMgr : public base::Object {
public:
    virtual bool isAnnotating() const { return false; }
    virtual bool isAnnoToolWindowShowing() const { return false; }

protected:
    VMAnnotationMgr() = default;
};
