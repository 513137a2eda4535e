#pragma once

#include <cstddef>
#include <memory>

#include "ui/Color.h"
#include "ui/TextField.h"

// The framework's text field: inner paddings for subclasses that place their
// text themselves, the colour of its border while it has the keyboard, and a
// selected part of its text (a completion's tail), which the next typing or
// backward delete replaces. Offsets count bytes of the UTF-8 text. With a
// border width it draws its own rounded border, in the active colour while
// the user edits it and in the border colour otherwise.
class VMTextField : public ui::TextField {
public:
    struct Range {
        size_t location { 0 };
        size_t length { 0 };
        bool operator==(const Range&) const = default;
    };

    static std::shared_ptr<VMTextField> create(const ui::Rect& frame = {});

    double paddingH() const { return m_paddingH; }
    void setPaddingH(double padding) { m_paddingH = padding; }
    double paddingX() const { return m_paddingX; }
    void setPaddingX(double padding) { m_paddingX = padding; }
    ui::ColorRef activeBorderColor() const { return m_activeBorderColor; }
    void setActiveBorderColor(ui::ColorRef color) { m_activeBorderColor = std::move(color); }
    ui::ColorRef borderColor() const { return m_borderColor; }
    void setBorderColor(ui::ColorRef color) { m_borderColor = std::move(color); }
    double borderWidth() const { return m_borderWidth; }
    void setBorderWidth(double width) { m_borderWidth = width; }
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius) { m_cornerRadius = radius; }
    // The colour the border is drawn in now; null when none is drawn.
    ui::ColorRef currentBorderColor() const;

    // Clamped to the text; empty when nothing is selected.
    Range selectedRange() const { return m_selection; }
    void setSelectedRange(Range range);

    void insertText(std::string_view text) override;
    void deleteBackward() override;
    // A value set in code drops the selection.
    void setObjectValue(base::Value value) override;
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMTextField(const ui::Rect& frame)
        : ui::TextField(frame)
    {
    }

private:
    // Replaces the selected part with `text` as one edit of the user.
    void replaceSelection(std::string_view text);

    double m_paddingH { 0 };
    double m_paddingX { 0 };
    ui::ColorRef m_activeBorderColor;
    ui::ColorRef m_borderColor;
    double m_borderWidth { 0 };
    double m_cornerRadius { 0 };
    Range m_selection;
};
