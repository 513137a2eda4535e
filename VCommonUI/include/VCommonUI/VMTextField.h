#pragma once

#include <cstddef>
#include <memory>

#include "ui/Color.h"
#include "ui/TextField.h"

// The framework's text field: inner paddings for subclasses that place their
// text themselves, the colour of its border while it has the keyboard, and a
// selected part of its text (a completion's tail), which the next typing or
// backward delete replaces. Offsets count bytes of the UTF-8 text.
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

    // Clamped to the text; empty when nothing is selected.
    Range selectedRange() const { return m_selection; }
    void setSelectedRange(Range range);

    void insertText(std::string_view text) override;
    void deleteBackward() override;
    // A value set in code drops the selection.
    void setObjectValue(base::Value value) override;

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
    Range m_selection;
};
