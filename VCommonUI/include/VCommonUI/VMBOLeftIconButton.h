#pragma once

#include "VCommonUI/VMButton.h"

class VMBOLeftIconButton;
using VMBOLeftIconButtonRef = std::shared_ptr<VMBOLeftIconButton>;

// The icons a VMBOLeftIconButton draws (the framework's numbers).
enum class VMBOIconType { None = 0, ArrowRight = 16, ArrowLeft = 17 };

// A button that draws a small vector icon (an arrow pointing right or left)
// at the left of its title, in an icon colour of its own for each state.
class VMBOLeftIconButton : public VMButton {
public:
    static constexpr double kIconWidth = 8;
    static constexpr double kIconHeight = 14;

    static VMBOLeftIconButtonRef create(const ui::Rect& frame = {}, VMBOIconType iconType = VMBOIconType::None);

    VMBOIconType iconType() const { return m_iconType; }
    void setIconType(VMBOIconType type);
    void setIconColor(ui::ColorRef color, VMButtonState state = VMButtonState::Normal);
    ui::ColorRef iconColorForState(VMButtonState state) const;
    // Where the icon is drawn: at the left of the content, centred vertically;
    // alone (no title), centred in the content.
    ui::Rect iconRect() const;

protected:
    VMBOLeftIconButton(const ui::Rect& frame, VMBOIconType iconType);
    void drawContent(const ui::Rect& contentRect) override;

private:
    VMBOIconType m_iconType { VMBOIconType::None };
    std::array<ui::ColorRef, 4> m_iconColors;
};
