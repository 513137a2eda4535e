#pragma once

#include "VCommonUI/VMButton.h"

class VMBOLeftIconButton;
using VMBOLeftIconButtonRef = std::shared_ptr<VMBOLeftIconButton>;

// The icons a VMBOLeftIconButton draws (the framework's numbers).
enum class VMBOIconType { None = 0, ArrowRight = 16, ArrowLeft = 17 };

// A button that draws a small vector icon (an arrow pointing right or left)
// at the left of its title, in an icon colour of its own for each state (a
// state without its own colour takes the normal one, as the title colours do).
class VMBOLeftIconButton : public VMButton {
public:
    static constexpr double kIconWidth = 8;
    static constexpr double kIconHeight = 14;
    // Between the icon and the title.
    static constexpr double kIconTitleGap = 6;

    static VMBOLeftIconButtonRef create(const ui::Rect& frame = {}, VMBOIconType iconType = VMBOIconType::None);

    VMBOIconType iconType() const { return m_iconType; }
    void setIconType(VMBOIconType type);
    ui::ColorRef iconColor() const { return m_iconColor; }
    void setIconColor(ui::ColorRef color);
    ui::ColorRef hoverIconColor() const { return m_hoverIconColor; }
    void setHoverIconColor(ui::ColorRef color);
    ui::ColorRef pressIconColor() const { return m_pressIconColor; }
    void setPressIconColor(ui::ColorRef color);
    ui::ColorRef disableIconColor() const { return m_disableIconColor; }
    void setDisableIconColor(ui::ColorRef color);
    // The icon colour of the current state.
    ui::ColorRef getDisplayIconColor() const;
    // Where the icon is drawn: after the left margin, centred vertically;
    // alone (no title), centred in the bounds.
    ui::Rect iconRect() const;

    // The background, the icon, then the title beside the icon.
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    VMBOLeftIconButton(const ui::Rect& frame, VMBOIconType iconType);

private:
    void drawIcon();

    VMBOIconType m_iconType { VMBOIconType::None };
    ui::ColorRef m_iconColor;
    ui::ColorRef m_hoverIconColor;
    ui::ColorRef m_pressIconColor;
    ui::ColorRef m_disableIconColor;
};
