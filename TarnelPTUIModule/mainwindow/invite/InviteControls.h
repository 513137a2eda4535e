#pragma once

#include <memory>

#include "VCommonUI/VMAudioCountryButton.h"
#include "VCommonUI/VMTextField.h"
#include "ui/Button.h"
#include "ui/Color.h"

// The small controls of the invite window: drop-down arrows, the room-system
// pane buttons, the address field of a room-system call and the five
// one-character pairing-code fields.

// The address field of a room-system call: its text is vertically centred,
// and it tells its owner while a backward delete is being performed, so that
// deleting never completes the text again.
class VMCalloutTextField : public VMTextField {
public:
    static std::shared_ptr<VMCalloutTextField> create(const ui::Rect& frame = {});

    bool isAutoFill() const { return m_isAutoFill; }
    void setIsAutoFill(bool flag) { m_isAutoFill = flag; }
    // Where the text is drawn (the field's cell's rule): inset by paddingH
    // horizontally, paddingX narrower, one text line high, centred vertically.
    ui::Rect drawingRectForBounds(const ui::Rect& bounds) const;

protected:
    using VMTextField::VMTextField;
    ui::Rect textRect() const override { return drawingRectForBounds(bounds()); }

private:
    bool m_isAutoFill { false };
};

// The country button of the phone pane: the framework's country button with
// a drop-down triangle at its right end, hidden while the button is pressed.
class VMCountryFlagButton : public VMAudioCountryButton {
public:
    static std::shared_ptr<VMCountryFlagButton> create(const ui::Rect& frame = {});
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    using VMAudioCountryButton::VMAudioCountryButton;
};

// A pane button of the room-system tab: the selected one is underlined.
class VMInviteTabButton : public ui::Button {
public:
    static std::shared_ptr<VMInviteTabButton> create(const ui::Rect& frame = {});
    // Kept for the owner; the drawing does not use them.
    ui::ColorRef backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(ui::ColorRef color) { m_backgroundColor = std::move(color); }
    ui::ColorRef selectedBackgroundColor() const { return m_selectedBackgroundColor; }
    void setSelectedBackgroundColor(ui::ColorRef color) { m_selectedBackgroundColor = std::move(color); }
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    using ui::Button::Button;

private:
    ui::ColorRef m_backgroundColor;
    ui::ColorRef m_selectedBackgroundColor;
};

// A button that opens a list: a triangle pointing up, black while the list
// is open (`isSelected`), grey otherwise; the focus ring is the triangle.
class VMListArrowButton : public ui::Button {
public:
    bool isSelected() const { return m_isSelected; }
    void setIsSelected(bool selected) { m_isSelected = selected; }
    void drawFocusRingMask() { fillTriangle(); }

protected:
    using ui::Button::Button;
    virtual void fillTriangle() const = 0;
    ui::ColorRef triangleColour() const;

private:
    bool m_isSelected { false };
};

// The button that opens the room-device drop-down: a white rounded box with
// the triangle at its left.
class VMCalloutMoreButton : public VMListArrowButton {
public:
    static std::shared_ptr<VMCalloutMoreButton> create(const ui::Rect& frame = {});
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    using VMListArrowButton::VMListArrowButton;
    void fillTriangle() const override;
};

// The round button that opens the gateway-address menu, the triangle in its middle.
class VMMoreButton : public VMListArrowButton {
public:
    static std::shared_ptr<VMMoreButton> create(const ui::Rect& frame = {});
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    using VMListArrowButton::VMListArrowButton;
    void fillTriangle() const override;
};

// One of the five pairing-code fields: Delete in an empty field and the left
// arrow move the focus to the previous pairing field, the right arrow to the
// next one, so that the five behave as one code entry.
class VMPairingCodeTextField : public VMTextField {
public:
    static constexpr uint16_t kKeyDelete = 51;
    static constexpr uint16_t kKeyLeftArrow = 123;
    static constexpr uint16_t kKeyRightArrow = 124;

    static std::shared_ptr<VMPairingCodeTextField> create(const ui::Rect& frame = {});
    void keyUp(const ui::Event& event) override;

protected:
    using VMTextField::VMTextField;
};
