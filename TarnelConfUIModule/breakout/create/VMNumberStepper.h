#pragma once

#include <cstdint>
#include <memory>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMNumberTextField.h"
#include "ui/View.h"

// One of a stepper's small arrow buttons: a grey rounded background with a
// filled triangle pointing up (isupper) or down.
class VMStepperButton : public VMButton {
public:
    static std::shared_ptr<VMStepperButton> create(const ui::Rect& frame, bool isupper);

    bool isupper() const { return m_isupper; }
    void setIsupper(bool upper) { m_isupper = upper; }

    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMStepperButton(const ui::Rect& frame) : VMButton(frame) { }

private:
    bool m_isupper { false };
};

// The stepper's blue rounded frame, drawn over its children.
class VMNumberStepperFourgroundView : public ui::View {
public:
    static std::shared_ptr<VMNumberStepperFourgroundView> create(const ui::Rect& frame);

    void drawRect(const ui::Rect& dirtyRect) override;
    bool mouseDownCanMoveWindow() const override { return false; }
    // Clicks go to the field and the buttons below.
    ui::ViewRef hitTest(ui::Point point) override;

protected:
    explicit VMNumberStepperFourgroundView(const ui::Rect& frame) : ui::View(frame) { }
};

// A view that lays itself out again when a stepper inside it changes.
class VMNumberStepperRelayout {
public:
    virtual ~VMNumberStepperRelayout() = default;
    virtual void reLayout() = 0;
};

// A number field with small up and down buttons: up counts to `max` (a value
// at or above it becomes `max`), down to 1. After every change the stepper's
// superview lays itself out again, when it knows how.
class VMNumberStepper : public ui::View {
public:
    static constexpr int32_t kDefaultMax = 50;

    static std::shared_ptr<VMNumberStepper> create(const ui::Rect& frame = ui::Rect(0, 0, 50, 26));

    const VMNumberTextFieldRef& numbertext() const { return m_numbertext; }
    void setNumbertext(VMNumberTextFieldRef field) { m_numbertext = std::move(field); }
    int32_t max() const { return m_max; }
    void setMax(int32_t max) { m_max = max; }
    // The field's text as a whole number; 0 when empty or not a number.
    int32_t value() const;

    void onUpButtonClicked();
    void onDownButtonClicked();
    void onSessionCountChanged();

    const std::shared_ptr<VMStepperButton>& upButton() const { return m_upButton; }
    const std::shared_ptr<VMStepperButton>& downButton() const { return m_downButton; }
    bool mouseDownCanMoveWindow() const override { return false; }

protected:
    explicit VMNumberStepper(const ui::Rect& frame) : ui::View(frame) { }
    void init();

private:
    void writeValue(int32_t value);
    void relayoutSuperview();

    VMNumberTextFieldRef m_numbertext;
    int32_t m_max { kDefaultMax };
    std::shared_ptr<VMStepperButton> m_upButton;
    std::shared_ptr<VMStepperButton> m_downButton;
};

// Reads a field's text the way a default number formatter does: a whole
// number, optionally signed; anything else (or nothing) reads as 0.
int32_t VMNumberStepperParse(const std::string& text);
