#pragma once

#include <memory>

#include "base/Object.h"

class VMFitStatusWindow;

// A sharing status bar (FIT bar).
//
// Not built yet: only its window, which the meeting window's geometry asks
// for, is declared, answering null; nothing creates it.
class VMFitBar : public base::Object {
public:
    virtual std::shared_ptr<VMFitStatusWindow> fitWindow() const { return nullptr; }

protected:
    VMFitBar() = default;
};
