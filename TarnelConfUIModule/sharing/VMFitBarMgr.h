#pragma once

#include <memory>

#include "base/Object.h"

namespace ui {
class Window;
}
class VMFitBar;

// The manager of the sharing status bars.
//
// Not built yet: only the lookup the meeting window's geometry asks is
// declared, answering null; nothing creates it.
class VMFitBarMgr : public base::Object {
public:
    // The viewing status bar of that window; null when there is none.
    virtual std::shared_ptr<VMFitBar> getFitBar(const std::shared_ptr<ui::Window>& /*window*/) const { return nullptr; }

protected:
    VMFitBarMgr() = default;
};
