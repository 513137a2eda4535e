#pragma once

#include <memory>
#include <optional>
#include <string>

#include "VCommonUI/VMFormatTextField.h"
#include "ui/Color.h"

class VMDirectShareTextField;
using VMDirectShareTextFieldRef = std::shared_ptr<VMDirectShareTextField>;

// An entry field that lays what the user types or pastes out in its format:
// each '#' of the format takes the next character, which must be one of the
// allowed set, and every other character of the format is a separator the
// field shows itself ("###-###-####" shows "123456789" as "123-456-789").
// Separators in the typed text are skipped, so a pasted "123-456-789" fits as
// well. Text with a character outside the set, or more characters than the
// format has places, is refused whole: the field keeps what it had. A new
// format lays the current text out again when it fits. While it has the
// keyboard the field draws a ring and a border in its two focus colours.
class VMDirectShareTextField : public VMFormatTextField {
public:
    static constexpr double kFocusRingWidth = 3;

    static VMDirectShareTextFieldRef create(const ui::Rect& frame = {});

    // The text laid out in the format; nothing when it does not fit.
    std::optional<std::string> layOut(const std::string& text) const;
    // The text without the format's separators.
    std::string textWithoutSeparators(const std::string& text) const;

    const ui::ColorRef& focusRingColor() const { return m_focusRingColor; }
    const ui::ColorRef& focusBorderColor() const { return m_focusBorderColor; }
    void setFocusColors(ui::ColorRef ringColor, ui::ColorRef borderColor);

    bool acceptsEdit(const std::string& partial, std::string& proposed) const override;
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    using VMFormatTextField::VMFormatTextField;

    void formatDidChange() override;

private:
    bool isSeparator(char c) const;

    ui::ColorRef m_focusRingColor;
    ui::ColorRef m_focusBorderColor;
};
