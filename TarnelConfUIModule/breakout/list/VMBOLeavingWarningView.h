#pragma once

#include <memory>
#include <string>

#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/View.h"

// The yellow strip of a closing countdown: a title line (the countdown) and
// a second line of text, centred, on a background with rounded corners on
// one side and an underline on the other. Flipped: y grows downwards.
class VMBOLeavingWarningView : public ui::View {
public:
    static std::shared_ptr<VMBOLeavingWarningView> create(const ui::Rect& frame = {});

    const std::string& title() const { return m_title; }
    void setTitle(std::string title) { m_title = std::move(title); }
    const ui::ColorRef& titleColor() const { return m_titleColor; }
    void setTitleColor(ui::ColorRef color) { m_titleColor = std::move(color); }
    const ui::FontRef& font() const { return m_font; }
    void setFont(ui::FontRef font) { m_font = std::move(font); }
    const std::string& label() const { return m_label; }
    void setLabel(std::string label) { m_label = std::move(label); }
    const ui::ColorRef& labelColor() const { return m_labelColor; }
    void setLabelColor(ui::ColorRef color) { m_labelColor = std::move(color); }
    const ui::FontRef& labelfont() const { return m_labelfont; }
    void setLabelfont(ui::FontRef font) { m_labelfont = std::move(font); }
    const ui::ColorRef& backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(ui::ColorRef color) { m_backgroundColor = std::move(color); }
    const ui::ColorRef& underLineColor() const { return m_underLineColor; }
    void setUnderLineColor(ui::ColorRef color) { m_underLineColor = std::move(color); }
    // The rounded corners and the underline at the top instead of the bottom.
    bool isUpsideDown() const { return m_isUpsideDown; }
    void setIsUpsideDown(bool upsideDown) { m_isUpsideDown = upsideDown; }

    // Keeps the width; the height becomes 15 + the texts' heights + 50.
    void sizeToFit();

    bool isFlipped() const override { return true; }
    bool mouseDownCanMoveWindow() const override { return false; }
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMBOLeavingWarningView(const ui::Rect& frame) : ui::View(frame) { }

private:
    // The size a text takes at the view's width less 40.
    ui::Size textSize(const std::string& text, const ui::ColorRef& color, const ui::FontRef& font) const;
    void drawCentred(const std::string& text, const ui::ColorRef& color, const ui::FontRef& font, double y) const;

    std::string m_title;
    ui::ColorRef m_titleColor;
    ui::FontRef m_font;
    std::string m_label;
    ui::ColorRef m_labelColor;
    ui::FontRef m_labelfont;
    ui::ColorRef m_backgroundColor;
    ui::ColorRef m_underLineColor;
    bool m_isUpsideDown { false };
};
