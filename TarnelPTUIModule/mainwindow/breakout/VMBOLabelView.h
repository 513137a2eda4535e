#pragma once

#include <memory>
#include <string>
#include <utility>

#include "mainwindow/breakout/VMBOView.h"
#include "ui/Color.h"
#include "ui/Font.h"

// A text of a breakout dialog, word-wrapped in a column 40 points narrower
// than the label and drawn centred in it both ways.
class VMBOLabelView : public VMBOView {
public:
    static constexpr double kColumnInset = 40;
    static constexpr double kMinimumShrinkSize = 14;

    static std::shared_ptr<VMBOLabelView> create(const ui::Rect& frame);

    void drawRect(const ui::Rect& dirtyRect) override;
    // Fits the height to the text, keeping the vertical centre. A text too tall
    // for the label first steps its font down, a point at a time, to 14 points.
    void sizeToFit();

    const std::string& title() const { return m_title; }
    void setTitle(std::string title) { m_title = std::move(title); }
    const ui::ColorRef& titleColor() const { return m_titleColor; }
    void setTitleColor(ui::ColorRef color) { m_titleColor = std::move(color); }
    const ui::FontRef& font() const { return m_font; }
    void setFont(ui::FontRef font) { m_font = std::move(font); }

protected:
    using VMBOView::VMBOView;

private:
    ui::Size textSize() const;

    std::string m_title;
    ui::ColorRef m_titleColor;
    ui::FontRef m_font;
};
