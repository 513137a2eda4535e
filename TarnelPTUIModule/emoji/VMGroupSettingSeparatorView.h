#pragma once

#include <memory>

#include "ui/View.h"

// The row between the exception groups or contacts and the others in the
// notification exception lists: white, with a light grey line.
class VMGroupSettingSeparatorView : public ui::View {
public:
    static constexpr double kLineY = 14;
    static constexpr double kLineLeft = 20;
    static constexpr double kLineRightInset = 50;

    static std::shared_ptr<VMGroupSettingSeparatorView> create(const ui::Rect& frame);
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    using ui::View::View;
};
