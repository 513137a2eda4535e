#pragma once

#include <memory>
#include <string>

#include "base/Value.h"
#include "chatlists/VMMouseDetectBox.h"
#include "ui/TextField.h"

class VMTokenItem;

// What a token asks of the field that holds it.
class VMTokenItemDelegate {
public:
    virtual ~VMTokenItemDelegate() = default;
    virtual void tokenItemPerformRemove(VMTokenItem& item) = 0;
};

// One token of a recipient token field: a remove mark and the entry's title
// on a rounded ground, blue and white while it has the keyboard. A click
// gives it the keyboard; Backspace or the mark removes it.
class VMTokenItem : public VMMouseDetectBox {
public:
    static constexpr uint16_t kBackspaceKeyCode = 51;
    static constexpr double kMargin = 5;
    static constexpr double kTopInset = 4;

    // The token of the entry, never wider than maxWidth: a long title is cut with an ellipsis.
    static std::shared_ptr<VMTokenItem> initWithRepresentedObject(const base::Value& object, double maxWidth);
    // The height of a row of tokens.
    static double standardHeight() { return 25; }
    // What a token shows for an entry: a contact's title, or a text as it stands.
    static std::string titleOf(const base::Value& object);

    const ui::TextFieldRef& textField() const { return m_textField; }
    const ui::ButtonRef& imageButton() const { return m_imageButton; }
    const base::Value& representedObject() const { return m_representedObject; }
    std::shared_ptr<VMTokenItemDelegate> actionDelegate() const { return m_actionDelegate.lock(); }
    // Not retained.
    void setActionDelegate(const std::shared_ptr<VMTokenItemDelegate>& delegate) { m_actionDelegate = delegate; }
    bool isHighlighted() const { return m_highlighted; }

    // The remove mark's action.
    void performRemove();
    void setHighlight(bool highlight);

    bool isFlipped() const override { return true; }
    bool acceptsFirstResponder() override { return true; }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void mouseDown(const ui::Event& event) override;
    void keyDown(const ui::Event& event) override;

protected:
    explicit VMTokenItem(const base::Value& object);

private:
    void build(double maxWidth);

    ui::TextFieldRef m_textField;
    ui::ButtonRef m_imageButton;
    base::Value m_representedObject;
    std::weak_ptr<VMTokenItemDelegate> m_actionDelegate;
    bool m_highlighted { false };
};
