#pragma once

#include "VCommonUI/VMButton.h"

class VMAnotherChatButton;
using VMAnotherChatButtonRef = std::shared_ptr<VMAnotherChatButton>;

// The framework's blue action button ("Join", "Chat"): a rounded blue
// background that darkens under the pointer and when pressed, a grey one
// when disabled, and a white title.
class VMAnotherChatButton : public VMButton {
public:
    static constexpr double kCornerRadius = 4;

    static VMAnotherChatButtonRef create(const ui::Rect& frame = {});

    // Square corners in place of the rounded ones.
    bool isSquare() const { return m_isSquare; }
    void setIsSquare(bool square);

protected:
    explicit VMAnotherChatButton(const ui::Rect& frame);

private:
    bool m_isSquare { false };
};
