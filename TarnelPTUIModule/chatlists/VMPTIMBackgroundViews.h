#pragma once

#include <memory>

#include "ui/TabView.h"
#include "ui/View.h"

// The contacts panel's tab view: white, with a grey line 40 points up.
class VMPTIMTabView : public ui::TabView {
public:
    static std::shared_ptr<VMPTIMTabView> create(const ui::Rect& frame = {});
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMPTIMTabView(const ui::Rect& frame)
        : ui::TabView(frame)
    {
    }
};

// The contacts panel's background: light grey, with a line 64 points below
// its top edge.
class VMPTIMContentBackgroundView : public ui::View {
public:
    static std::shared_ptr<VMPTIMContentBackgroundView> create(const ui::Rect& frame = {});
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMPTIMContentBackgroundView(const ui::Rect& frame)
        : ui::View(frame)
    {
    }
};
