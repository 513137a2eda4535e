#pragma once

// The code-snippet editor and its preview window.
//
// Not built yet: nothing makes the shared editor or preview, so there is
// nothing to release.
class VMCodeEditMgr {
public:
    static void releaseSharedInstance() { }
};

class VMCodePreviewWnd {
public:
    static void releaseInstance() { }
};
