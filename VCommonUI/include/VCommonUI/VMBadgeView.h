#pragma once

#include <memory>

#include "ui/AttributedString.h"
#include "ui/Color.h"
#include "ui/View.h"

// The badge a VMButton carries: a short text on a rounded, optionally
// bordered background, sized to the text (at least as wide as high).
class VMBadgeView : public ui::View {
public:
    static constexpr double kHeight = 16;
    static constexpr double kPadding = 4;

    static std::shared_ptr<VMBadgeView> create(const ui::AttributedString& text, ui::ColorRef bgColor,
                                               ui::ColorRef borderColor, double borderWidth, double corner);

    const ui::AttributedString& text() const { return m_text; }
    const ui::ColorRef& bgColor() const { return m_bgColor; }
    // The size the text needs: its width plus padding on both sides, at
    // least kHeight wide, kHeight high.
    ui::Size fittingSize() const;

    bool isFlipped() const override { return true; }
    void drawRect(const ui::Rect& dirtyRect) override;

private:
    explicit VMBadgeView(const ui::Rect& frame) : ui::View(frame) { }

    ui::AttributedString m_text;
    ui::ColorRef m_bgColor;
    ui::ColorRef m_borderColor;
    double m_borderWidth { 0 };
    double m_corner { 0 };
};
