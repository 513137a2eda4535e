#pragma once

#include "base/Object.h"

// The view of the sharing status bar's window, with its menu.
//
// Not built yet: what the Meeting menu asks of it is declared, answering NO
// and doing nothing; nothing creates it.
class VMFitStatusView : public base::Object {
public:
    virtual bool isMenuShowing() const { return false; }
    virtual void closeMoreMenu() { }

protected:
    VMFitStatusView() = default;
};
