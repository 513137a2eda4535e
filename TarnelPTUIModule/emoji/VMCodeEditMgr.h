#pragma once

#include "base/Object.h"

// The code-snippet editor's manager and its preview window.
//
// Not built yet: only what the conversation list and the chat manager ask of
// them. Nothing makes the shared editor or preview, so there is nothing to
// release.
class VMCodeEditMgr : public base::Object {
public:
    // Whether code snippets can be written here (system, messenger options). Not built yet: NO.
    static bool isCodeEditorEnabled() { return false; }
    static void releaseSharedInstance() { }

protected:
    VMCodeEditMgr() = default;
};

class VMCodePreviewWnd {
public:
    static void releaseInstance() { }
};
