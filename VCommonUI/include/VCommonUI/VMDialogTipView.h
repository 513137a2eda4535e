#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Value.h"
#include "ui/AttributedString.h"
#include "ui/TextField.h"
#include "ui/View.h"

class VMButton;

// The content of an arrow tip that reads like a small dialog: a wrapping
// text and, under it, a row of buttons aligned to the right. updateUI sizes
// the view: as wide as the minimum width (the text's one-line width when no
// minimum is set), as high as the wrapped text plus the button row.
class VMDialogTipView : public ui::View {
public:
    static constexpr double kButtonHeight = 24;
    static constexpr double kButtonGap = 8;
    static constexpr double kTextButtonGap = 8;

    static std::shared_ptr<VMDialogTipView> create(const ui::AttributedString& text = {});

    const ui::AttributedString& attributedString() const { return m_text; }
    void setAttributedString(const ui::AttributedString& text);
    double minWidth() const { return m_minWidth; }
    void setMinWidth(double width) { m_minWidth = width; }
    // Whatever the owner built the tip from.
    const base::Value& representedObject() const { return m_representedObject; }
    void setRepresentedObject(base::Value object) { m_representedObject = std::move(object); }

    // A button of the row, after those added before (rightmost last); the
    // owner wires its action. Hidden buttons take no room.
    std::shared_ptr<VMButton> addButtonWithTitle(std::string title, long tag);
    // A button the owner made and styled, appended to the row in the same way.
    void addButton(const std::shared_ptr<VMButton>& button);
    std::shared_ptr<VMButton> buttonWithTag(long tag) const;
    const ui::TextFieldRef& textField() const { return m_textField; }

    void updateUI();

    bool isFlipped() const override { return true; }

private:
    explicit VMDialogTipView(const ui::Rect& frame) : ui::View(frame) { }
    double rowWidth() const;

    ui::AttributedString m_text;
    double m_minWidth { 0 };
    base::Value m_representedObject;
    ui::TextFieldRef m_textField;
    std::vector<std::shared_ptr<VMButton>> m_buttons;
};
