#pragma once

#include <memory>
#include <string>

#include "base/Object.h"
#include "ui/Geometry.h"

// The pop-up that shows a broadcast the host sent to every room.
//
// Not built yet: only what the breakout manager asks of it is declared;
// create makes none, so the manager holds none.
class VMBOInfomationDlg : public base::Object {
public:
    // Not built yet: makes none.
    static std::shared_ptr<VMBOInfomationDlg> create() { return nullptr; }

    virtual void setTitle(const std::string& /*title*/) { }
    virtual ui::Size getWindowSizeWithString(const std::string& /*line*/) const { return {}; }
    virtual void popupWithInfomation(const std::string& /*line*/, const ui::Point& /*origin*/) { }
    virtual void orderOut() { }

protected:
    VMBOInfomationDlg() = default;
};
