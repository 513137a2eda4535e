#pragma once

#include <memory>

#include "VCommonUI/VMBackgroundView.h"

// The white, rounded content of the chat drop-downs. It lays out nothing by
// itself; its owners stack their rows from its top (it is flipped) and keep
// its corner radius as the margin above the first and below the last row.
class VMChatRoundedCornersView : public VMBackgroundView {
public:
    static constexpr double kDefaultCornerRadius = 4;

    static std::shared_ptr<VMChatRoundedCornersView> create(const ui::Rect& frame = {});
    bool isFlipped() const override { return true; }

protected:
    explicit VMChatRoundedCornersView(const ui::Rect& frame);
};
