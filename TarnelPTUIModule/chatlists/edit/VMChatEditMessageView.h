#pragma once

#include <cstdint>
#include <memory>

#include "chatview/VMChatInputBaseTextView.h"
#include "ui/View.h"

// The edit panel's ground: white, a thin line under its text, and a border
// that turns blue while the text has the keyboard (square for style 0,
// rounded otherwise). It keeps clicks that miss its controls from reaching
// the message list below.
class VMChatEditMessageView : public ui::View, public VMChatInputFocusFollower {
public:
    static constexpr double kCornerRadius = 6;

    static std::shared_ptr<VMChatEditMessageView> create(const ui::Rect& frame);

    // The text view has the keyboard.
    bool isFirstResponder() const { return m_isFirstResponder; }
    // 0 square border, anything else rounded.
    uint64_t style() const { return m_style; }
    void setStyle(uint64_t style) { m_style = style; }

    // The text view gained or lost the keyboard: redrawn when that changes.
    void toBeFirstResponder(bool isFirstResponder) override;

    void mouseDown(const ui::Event& event) override;
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMChatEditMessageView(const ui::Rect& frame)
        : ui::View(frame)
    {
    }

private:
    bool m_isFirstResponder { false };
    uint64_t m_style { 0 };
};
