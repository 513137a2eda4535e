#pragma once

#include "base/Object.h"

// The notice that a whiteboard or a screen was saved, with a way to show
// the file.
//
// Not built yet: its operations the annotation manager calls are declared,
// doing nothing; the manager makes none in the running client (its maker is
// on the declared list), so a save is not announced.
class VMAnnoSavedWindowCtrl : public base::Object {
public:
    virtual void showSavedWindow() { }
    virtual void closeSavedWindow() { }
    virtual void cleanUp() { }

protected:
    VMAnnoSavedWindowCtrl() = default;
};
