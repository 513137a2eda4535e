#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/AttributedString.h"
#include "ui/TextField.h"
#include "ui/View.h"

class VMButton;

// A notice laid over a view: a text on a dark rounded panel, readable by
// assistive technology, with an optional close button at its right. It fits
// the constraint rectangle: one line when the text fits its width, wrapped
// there otherwise.
class VMAccessibilityTipView : public ui::View {
public:
    static constexpr double kPadding = 8;
    static constexpr double kCloseButtonSize = 16;

    // Null attributes use the system font of 13 points in white. Null for an
    // empty text.
    static std::shared_ptr<VMAccessibilityTipView> create(const std::string& text,
                                                          const std::optional<ui::TextAttributes>& attributes,
                                                          const ui::Rect& constrainRect);

    const std::string& string() const { return m_text; }
    // What assistive technology reads: the text.
    const std::string& accessibilityLabel() const { return m_text; }
    bool showsCloseButton() const;
    void setShowCloseButton(bool show);
    // Runs when the user clicks the close button.
    void setCloseAction(std::function<void()> action) { m_closeAction = std::move(action); }
    const std::shared_ptr<VMButton>& closeButton() const { return m_closeButton; }

    bool isFlipped() const override { return true; }
    void drawRect(const ui::Rect& dirtyRect) override;

private:
    explicit VMAccessibilityTipView(const ui::Rect& frame) : ui::View(frame) { }
    void relayout();

    std::string m_text;
    ui::AttributedString m_attributed;
    ui::Rect m_constrainRect;
    ui::TextFieldRef m_textField;
    std::shared_ptr<VMButton> m_closeButton;
    std::function<void()> m_closeAction;
};
