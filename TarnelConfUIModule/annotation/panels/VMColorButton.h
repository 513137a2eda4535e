#pragma once

#include <cstdint>
#include <memory>

#include "ui/Color.h"
#include "VCommonUI/VPTrackingButton.h"

// The format panel's controls, drawn in flipped coordinates; each strokes
// its bounds in the grid colour while the pointer is over it.

// A colour swatch: the colour in a rounded square 2 points inside the bounds.
class VMColorButton : public VPTrackingButton {
public:
    static std::shared_ptr<VMColorButton> create(const ui::Rect& frame);

    const ui::ColorRef& color() const { return m_color; }
    void setColor(ui::ColorRef color);
    void cleanUp() override;
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMColorButton(const ui::Rect& frame);
    void strokeWhenHovered() const;

private:
    ui::ColorRef m_color;
};

// A line-width button: a bar whose thickness grows with its index (0 to 3),
// blue while the button is on, else white.
class VMLineButton : public VMColorButton {
public:
    static std::shared_ptr<VMLineButton> create(const ui::Rect& frame);

    int32_t lineWidth() const { return m_lineWidth; }
    void setLineWidth(int32_t lineWidth) { m_lineWidth = lineWidth; }
    // The bar's thickness for an index: 1, 3, 5 and 7 points for 0 to 3.
    static double barThickness(int32_t lineWidth) { return (lineWidth + 0.5) * 2; }
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    using VMColorButton::VMColorButton;

private:
    int32_t m_lineWidth { 0 };
};

// The bold ("B", text type 0) or italic ("I", text type 1) button.
class VMFontTextStyleButton : public VPTrackingButton {
public:
    static constexpr int32_t kBold = 0;
    static constexpr int32_t kItalic = 1;

    static std::shared_ptr<VMFontTextStyleButton> create(const ui::Rect& frame);

    int32_t textType() const { return m_textType; }
    void setTextType(int32_t textType) { m_textType = textType; }
    // "I" for italic, "B" for bold and any other type.
    std::string letter() const { return m_textType == kItalic ? "I" : "B"; }
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    using VPTrackingButton::VPTrackingButton;

private:
    int32_t m_textType { kBold };
};

// The font-size button: the size as a number over a small triangle.
class VMFontSizeButton : public VPTrackingButton {
public:
    static std::shared_ptr<VMFontSizeButton> create(const ui::Rect& frame);

    int32_t size() const { return m_size; }
    void setSize(int32_t size) { m_size = size; }
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    using VPTrackingButton::VPTrackingButton;

private:
    int32_t m_size { 24 };
};
