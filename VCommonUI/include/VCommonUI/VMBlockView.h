#pragma once

#include <functional>
#include <memory>

#include "ui/View.h"

// A view that draws through a block its owner hands it, so that a one-off
// drawing (a tip's panel, a strip) needs no class of its own. Without a
// block it draws nothing.
class VMBlockView : public ui::View {
public:
    // Called with the view and its bounds, in the view's drawing pass.
    using DrawingBlock = std::function<void(ui::View& view, const ui::Rect& bounds)>;

    static std::shared_ptr<VMBlockView> create(const ui::Rect& frame = {}, DrawingBlock block = nullptr);

    void setDrawingBlock(DrawingBlock block);
    bool hasDrawingBlock() const { return static_cast<bool>(m_block); }
    bool isFlipped() const override { return m_flipped; }
    void setFlipped(bool flipped) { m_flipped = flipped; }

    void drawRect(const ui::Rect& dirtyRect) override;

private:
    explicit VMBlockView(const ui::Rect& frame) : ui::View(frame) { }

    DrawingBlock m_block;
    bool m_flipped { false };
};
