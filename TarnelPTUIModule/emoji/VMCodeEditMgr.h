#pragma once

#include "base/Object.h"

// The code-snippet editor's manager.
//
// Not built yet: only what the conversation list asks of it.
class VMCodeEditMgr : public base::Object {
public:
    // Whether code snippets can be written here (system, messenger options). Not built yet: NO.
    static bool isCodeEditorEnabled() { return false; }

protected:
    VMCodeEditMgr() = default;
};
