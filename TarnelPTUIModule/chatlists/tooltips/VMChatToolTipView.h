#pragma once

#include <memory>
#include <string>

#include "ui/View.h"

// The arrow tooltip's drawing: a dark rounded box over the bottom 4 points,
// a small arrow from there down to `angleLocation` on the bottom edge, and
// the text in white, centred in the box.
class VMChatToolTipView : public ui::View {
public:
    static constexpr double kArrowBase = 4;
    static constexpr double kArrowHalfWidth = 3;
    // The arrow's base keeps this far from the box's sides.
    static constexpr double kArrowMargin = 6;
    static constexpr double kCornerRadius = 3;
    static constexpr double kFontSize = 11;

    static std::shared_ptr<VMChatToolTipView> create(const ui::Rect& frame);

    const std::string& string() const { return m_string; }
    void setString(std::string text) { m_string = std::move(text); }
    // The x of the arrow's tip in the view.
    float angleLocation() const { return m_angleLocation; }
    void setAngleLocation(float x) { m_angleLocation = x; }
    // Where the arrow's 6-point base starts: under the tip, but never closer
    // than 6 points to either side of the box.
    double arrowBaseStart() const;

    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMChatToolTipView(const ui::Rect& frame) : ui::View(frame) { }

private:
    std::string m_string;
    float m_angleLocation { 0 };
};
