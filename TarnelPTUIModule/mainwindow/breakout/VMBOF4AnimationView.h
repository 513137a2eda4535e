#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>

#include "base/Subscriptions.h"
#include "mainwindow/breakout/VMBOView.h"
#include "ui/Color.h"

// One tile of the breakout animation: a filled rectangle with one rounded
// corner, the outer corner of its place in the 2 x 2 block (state 0 top
// left, 1 top right, 2 bottom right, 3 bottom left).
class VMBOFlatView : public VMBOView {
public:
    static std::shared_ptr<VMBOFlatView> create(const ui::Rect& frame, int32_t state, ui::ColorRef color);

    void drawRect(const ui::Rect& dirtyRect) override;

    int32_t state() const { return m_state; }
    void setState(int32_t state) { m_state = state; }
    const ui::ColorRef& color() const { return m_color; }
    void setColor(ui::ColorRef color) { m_color = std::move(color); }

protected:
    using VMBOView::VMBOView;

private:
    int32_t m_state { 0 };
    ui::ColorRef m_color;
};

// Four tiles in a 2 x 2 block, one of which shrinks in turn, clockwise, every
// 0.4 seconds while the view is in a window.
class VMBOF4AnimationView : public VMBOView {
public:
    static constexpr double kStepInterval = 0.4;

    static std::shared_ptr<VMBOF4AnimationView> create(const ui::Rect& frame);
    ~VMBOF4AnimationView() override;

    void startVMBOAnimation();
    void stopVMBOAnimation();
    void viewDidMoveToWindow() override;

    int32_t state() const { return m_state; }
    const std::array<std::shared_ptr<VMBOFlatView>, 4>& big() const { return m_big; }
    const std::array<std::shared_ptr<VMBOFlatView>, 4>& small() const { return m_small; }

protected:
    using VMBOView::VMBOView;

private:
    void buildTiles();
    void step();
    // The small tile shows at the position of the state, the big ones elsewhere.
    void showTiles();

    std::array<std::shared_ptr<VMBOFlatView>, 4> m_big;
    std::array<std::shared_ptr<VMBOFlatView>, 4> m_small;
    int32_t m_state { 0 };
    base::Subscriptions m_animation;
};
