#pragma once

#include <memory>

#include "ui/OutlineView.h"

// The outline of the chat's recipient list: it takes the keyboard only when
// told to, can tint the selected row, and sends its action on Return.
class VPChatUserOutlineView : public ui::OutlineView {
public:
    static constexpr uint16_t kReturnKeyCode = 36;

    static std::shared_ptr<VPChatUserOutlineView> create(const ui::Rect& frame = {});

    bool acceptFirstReponse() const { return m_acceptFirstReponse; }
    void setAcceptFirstReponse(bool accept) { m_acceptFirstReponse = accept; }
    bool drawHighlight() const { return m_drawHighlight; }
    void setDrawHighlight(bool draw) { m_drawHighlight = draw; setNeedsDisplay(true); }

    bool acceptsFirstResponder() override { return m_acceptFirstReponse; }
    // The selected row's tint, under what the row draws itself.
    void drawRow(long row, const ui::Rect& clipRect);
    void drawBackgroundInClipRect(const ui::Rect& clipRect) override;
    // Return sends the action to the target; every key then goes on as usual.
    void keyDown(const ui::Event& event) override;

protected:
    explicit VPChatUserOutlineView(const ui::Rect& frame) : ui::OutlineView(frame) { }

private:
    bool m_acceptFirstReponse { false };
    bool m_drawHighlight { false };
};
