#pragma once

#include "base/Object.h"

// The statistics pane's view: the overall page with the processor and memory
// bars above a small table, and one table each for audio, video and screen
// sharing, refreshed from VMDiagnosticMgr.
//
// Not built yet: VMDiagnosticMgr makes none, so the statistics pane shows no
// tables and keeps the height of a page without rows.
class VMDiagnosticViewController : public base::Object {
protected:
    VMDiagnosticViewController() = default;
};
