#pragma once

#include <memory>

#include "base/Object.h"

class VMRemoteControlMgr;

// The share manager: starting, stopping and choosing screen shares.
//
// Not built yet: only what the meeting window's geometry asks is declared,
// answering NO; nothing creates it.
class VMShareMgr : public base::Object {
public:
    // Whether the user shares a screen on which the meeting's own windows may show.
    virtual bool isEnableShareVelaWindows() const { return false; }
    virtual std::shared_ptr<VMRemoteControlMgr> getRemoteControlMgr() const { return nullptr; }
    virtual void shareDefaultMonitor() { }
    virtual void showSelectShareWindow() { }

protected:
    VMShareMgr() = default;
};
