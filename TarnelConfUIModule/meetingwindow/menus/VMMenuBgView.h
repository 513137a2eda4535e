#pragma once

#include <memory>

#include "ui/View.h"

class VMMenuBgView;
using VMMenuBgViewRef = std::shared_ptr<VMMenuBgView>;

// The popup menu's background: a dark, slightly translucent rounded rectangle.
class VMMenuBgView : public ui::View {
public:
    static constexpr double kCornerRadius = 4;

    static VMMenuBgViewRef create(const ui::Rect& frame = {});
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMMenuBgView(const ui::Rect& frame);
};
