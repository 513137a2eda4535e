#pragma once

#include <memory>

#include "VCommonUI/VMButton.h"

// A picture button of the emoji picker's toolbars: the picture of its state
// (normal, hovered, pressed) centred in the bounds at its own size.
class VMEmojiBtn : public VMButton {
public:
    static std::shared_ptr<VMEmojiBtn> create(const ui::Rect& frame = {});

    void drawRectWithImageOnly() override;

protected:
    explicit VMEmojiBtn(const ui::Rect& frame) : VMButton(frame) { }
};
