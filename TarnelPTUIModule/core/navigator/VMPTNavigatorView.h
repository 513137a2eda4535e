/*
 * Declares a view that overrides only drawRect and is obtained through create, as its constructor
 * is protected.
 */
#pragma once

#include <memory>

#include "ui/View.h"

// The navigator's background strip.
class VMPTNavigatorView : public ui::View {
public:
    static std::shared_ptr<VMPTNavigatorView> create(const ui::Rect& frame = {});
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMPTNavigatorView(const ui::Rect& frame)
        : ui::View(frame)
    {
    }
};
