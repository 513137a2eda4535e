#pragma once

#include "base/Object.h"

// The meeting's audio manager, held by the central UI manager.
//
// Not built yet: only the question of the leave window is declared,
// answering NO; the UI manager holds none, so callers get NO.
class VMAudioMgr : public base::Object {
public:
    virtual bool isJoinAudioByTelephone() const { return false; }

protected:
    VMAudioMgr() = default;
};
