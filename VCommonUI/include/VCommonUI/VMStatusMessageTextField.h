#pragma once

#include <memory>

#include "ui/TextField.h"
#include "VCommonUI/VMCenterTextFieldCell.h"

class VMStatusMessageTextField;
using VMStatusMessageTextFieldRef = std::shared_ptr<VMStatusMessageTextField>;

// Told when the user starts and ends writing in a status message field.
class VMStatusMessageTextFieldDelegate {
public:
    virtual ~VMStatusMessageTextFieldDelegate() = default;
    virtual void statusTextFieldBeginEdit(VMStatusMessageTextField& field) = 0;
    virtual void statusTextFieldEndEdit(VMStatusMessageTextField& field) = 0;
};

// The one-line personal note of a header: read-only until the user writes,
// a white background that turns grey under the pointer, its message colour,
// and a status delegate (not retained) told when writing starts (the field
// takes the keyboard while editable) and ends (it gives the keyboard back
// while editing).
class VMStatusMessageTextField : public ui::TextField {
public:
    static VMStatusMessageTextFieldRef create(const ui::Rect& frame = {});

    std::shared_ptr<VMStatusMessageTextFieldDelegate> statusDelegate() const { return m_statusDelegate.lock(); }
    void setStatusDelegate(const std::shared_ptr<VMStatusMessageTextFieldDelegate>& delegate) { m_statusDelegate = delegate; }
    ui::ColorRef normalBackgroundColor() const { return m_normalBackgroundColor; }
    void setNormalBackgroundColor(ui::ColorRef color);
    ui::ColorRef hoverBackgroundColor() const { return m_hoverBackgroundColor; }
    void setHoverBackgroundColor(ui::ColorRef color) { m_hoverBackgroundColor = std::move(color); }
    ui::ColorRef messageColor() const { return textColor(); }
    void setMessageColor(ui::ColorRef color) { setTextColor(std::move(color)); }
    // The layout of the text; null for the plain field's.
    std::shared_ptr<VMCenterTextFieldCell> cell() const { return m_cell; }
    void setCell(std::shared_ptr<VMCenterTextFieldCell> cell) { m_cell = std::move(cell); }
    bool isHovered() const { return m_hovered; }

    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    // Forgets the status delegate.
    void cleanup() { m_statusDelegate.reset(); }

protected:
    explicit VMStatusMessageTextField(const ui::Rect& frame);
    ui::Rect textRect() const override;

private:
    void showHover(bool hovered);

    std::weak_ptr<VMStatusMessageTextFieldDelegate> m_statusDelegate;
    ui::ColorRef m_normalBackgroundColor;
    ui::ColorRef m_hoverBackgroundColor;
    std::shared_ptr<VMCenterTextFieldCell> m_cell = VMCenterTextFieldCell::create();
    bool m_hovered { false };
};
