#pragma once

#include "VCommonUI/VMButton.h"
#include "ui/Forward.h"

class VMBOLeftIconButton;
using VMBOLeftIconButtonRef = std::shared_ptr<VMBOLeftIconButton>;

// The icons a VMBOLeftIconButton draws (the framework's numbers): a small
// filled triangle (an expand mark, pointing down or up), a cross (delete), an
// arrow into a bar (move), two opposed arrows (exchange), a filled dot (in
// the room), a hollow dot (not in the room), a small drop-down triangle, a
// pencil (rename), a filled square (stop), an arrow pointing right or left,
// or a check box, ticked while the button's state is on.
enum class VMBOIconType {
    None = 0,
    Triangle = 1,
    Delete = 2,
    MoveTo = 3,
    Exchange = 4,
    InRoom = 6,
    NotJoined = 7,
    DropDown = 8,
    CheckBox = 9,
    Add = 11,
    Remove = 12,
    Rename = 13,
    Stop = 15,
    ArrowRight = 16,
    ArrowLeft = 17,
};

// A button that draws a small vector icon (a stop square, an arrow pointing
// right or left) at the left of its title, in an icon colour of its own for
// each state (a state without its own colour takes the normal one, as the
// title colours do). The icon and the title start after the left margin, or
// sit centred together in the bounds when the content is centred. Icon
// margins, when set, place a left icon: its left margin before it and its
// right margin (instead of the usual gap) between it and the title. With the
// icon on the right the title starts after the left margin and the icon ends
// its own right margin before the right edge, with the title's right margin
// and the icon's left margin between them.
class VMBOLeftIconButton : public VMButton {
public:
    static constexpr double kIconWidth = 8;
    static constexpr double kIconHeight = 14;
    // The check box is a square of its own size.
    static constexpr double kCheckBoxSize = 12;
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
    // The triangle points down (YES) or up.
    bool isDown() const { return m_isDown; }
    void setIsDown(bool down) { m_isDown = down, setNeedsDisplay(true); }
    bool isIconOnRight() const { return m_iconOnRight; }
    void setIconOnRight(bool onRight) { m_iconOnRight = onRight, setNeedsDisplay(true); }
    double titleRightMargin() const { return m_titleRightMargin; }
    void setTitleRightMargin(double margin) { m_titleRightMargin = margin; }
    double iconLeftMargin() const { return m_iconLeftMargin; }
    void setIconLeftMargin(double margin) { m_iconLeftMargin = margin; }
    double iconRightMargin() const { return m_iconRightMargin; }
    void setIconRightMargin(double margin) { m_iconRightMargin = margin; }
    // The button's lower-left corner in screen coordinates.
    ui::Point getLeftBottomPointToScreen() const { return getRectInScreen().origin; }
    // Where a pop-up opened from the button points: the middle of its right
    // edge, in screen coordinates.
    ui::Point getTipPointToScreen() const;
    // The title starts right after the icon instead of being centred in the
    // room left of the right margin (rows of names).
    bool isTitleLeftAligned() const { return m_titleLeftAligned; }
    void setTitleLeftAligned(bool leftAligned) { m_titleLeftAligned = leftAligned, setNeedsDisplay(true); }
    bool isContentCentered() const { return m_contentCentered; }
    void setContentCentered(bool centered);
    // Where the icon is drawn: at the start of the content, centred
    // vertically; alone (no title), centred in the bounds.
    ui::Rect iconRect() const;
    // Where the title is drawn: beside the icon when there is one.
    ui::Rect titleRect() const;
    // What the content needs, as the button measures it, plus the icon (and
    // its gap to the title when there is one).
    ui::Size fittingSize() const override;
    // The width that shows the whole content: the fitting width.
    double preferedWidth() const { return fittingSize().width; }

    // The background, the icon, then the title beside the icon.
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    VMBOLeftIconButton(const ui::Rect& frame, VMBOIconType iconType);

private:
    void drawIcon();
    void drawTriangle(ui::GraphicsContext& context, const ui::Rect& r) const;
    void drawSymbol(ui::GraphicsContext& context, const ui::Rect& r, const ui::ColorRef& color) const;
    void drawCheckBox(ui::GraphicsContext& context, const ui::Rect& r, const ui::ColorRef& color) const;
    // The icon's width: the check box's, or the symbols' common one.
    double iconWidth() const;
    // The icon with its own margins when it stands right of the title.
    double rightIconPartWidth() const;
    // Between a left icon and the title: the icon's right margin when set.
    double titleGap() const;
    // The icon and its gap to the title; 0 without an icon.
    double iconPartWidth() const;
    // Where the content (icon, then title) starts, and where the title does.
    double contentX() const;
    double titleX() const;

    VMBOIconType m_iconType { VMBOIconType::None };
    ui::ColorRef m_iconColor;
    ui::ColorRef m_hoverIconColor;
    ui::ColorRef m_pressIconColor;
    ui::ColorRef m_disableIconColor;
    bool m_contentCentered { false };
    bool m_titleLeftAligned { false };
    bool m_isDown { false };
    bool m_iconOnRight { false };
    double m_titleRightMargin { 0 };
    double m_iconLeftMargin { 0 };
    double m_iconRightMargin { 0 };
};
