#pragma once

#include <memory>

#include "ui/Button.h"

class VMChatMoreButton;
using VMChatMoreButtonRef = std::shared_ptr<VMChatMoreButton>;

// The small chevron button shown beside the message under the pointer (text,
// GIF, call): a light rounded box with a grey "v", dark while pressed. It
// draws with its y axis pointing up.
class VMChatMoreButton : public ui::Button {
public:
    static VMChatMoreButtonRef create(const ui::Rect& frame = {});

    bool isFlipped() const override { return false; }
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMChatMoreButton(const ui::Rect& frame);
};
