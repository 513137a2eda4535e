#pragma once

#include <functional>
#include <memory>

#include "ui/View.h"

// The tip banner's background: a dark rounded rectangle; a click on it
// starts the banner's fade.
class VPConfFullScreenTipView : public ui::View {
public:
    static std::shared_ptr<VPConfFullScreenTipView> create(const ui::Rect& frame);

    void drawRect(const ui::Rect& dirtyRect) override;
    void mouseDown(const ui::Event& event) override;
    // What a click starts (the window controller's fade).
    void setOnClick(std::function<void()> onClick) { m_onClick = std::move(onClick); }

protected:
    using ui::View::View;

private:
    std::function<void()> m_onClick;
};
