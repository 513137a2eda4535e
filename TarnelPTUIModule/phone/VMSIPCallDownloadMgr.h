#pragma once

// Downloads and installs the SIP add-on.
//
// Not built yet: only what the installer download window asks of it. Until
// the add-on can be installed it is never there.
class VMSIPCallDownloadMgr {
public:
    static bool isSipInstalled() { return false; }
};
