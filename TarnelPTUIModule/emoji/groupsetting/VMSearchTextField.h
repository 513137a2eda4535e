#pragma once

#include <memory>

#include "VCommonUI/VMTextField.h"

// Where the search field's text is edited and drawn: 10 points from the
// left, 20 points narrower than the field, centred vertically at the text's
// natural height.
class VMSearchTextFieldCell {
public:
    static constexpr double kLeftInset = 10;
    static constexpr double kWidthInset = 20;
    static ui::Rect editingRect(const ui::Rect& bounds, double naturalHeight);
};

// The exceptions window's search field: no focus ring, a rounded border in
// blue while edited and in light grey otherwise, the text (or the grey-beige
// placeholder "LN_GROUP_NOTIFY_SEARCH_TXT_19895") in the system font of size 13.
class VMSearchTextField : public VMTextField {
public:
    static std::shared_ptr<VMSearchTextField> create(const ui::Rect& frame);

protected:
    explicit VMSearchTextField(const ui::Rect& frame)
        : VMTextField(frame)
    {
    }
    ui::Rect textRect() const override;
    void drawContent(ui::GraphicsContext& context, const ui::Rect& textRect) override;
};
