#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Value.h"
#include "ui/ScrollView.h"
#include "ui/TextField.h"
#include "ui/View.h"

class VMTokenView;

// What the recipient token field tells its owner.
class VMTokenViewDelegate {
public:
    virtual ~VMTokenViewDelegate() = default;
    // The user removed the token of that entry.
    virtual void tokenViewRemoveItemWithRepresentedObject(VMTokenView& tokenView, const base::Value& entry) = 0;
    // The number of token rows changed.
    virtual void tokenViewRowsDidChanged(VMTokenView& tokenView) = 0;
    // The typed text changed.
    virtual void tokenViewFilterWithString(VMTokenView& tokenView, const std::string& text) = 0;
};

// The recipient token field: the chosen entries as tokens, on as many rows as
// they need, and a text field for typing.
//
// Not built yet: the chosen entries are kept, drawing and editing do
// nothing; nothing makes one yet.
class VMTokenView : public ui::View {
public:
    // Not retained.
    std::shared_ptr<VMTokenViewDelegate> delegate() const { return m_delegate.lock(); }
    void setDelegate(const std::shared_ptr<VMTokenViewDelegate>& delegate) { m_delegate = delegate; }
    // The chosen entries, in order.
    std::vector<base::Value>& arrangedObjects() { return m_arrangedObjects; }
    // The field the user types in; nil while the view has none.
    virtual ui::TextFieldRef textField() { return nullptr; }
    // The number of token rows.
    virtual long rows() { return 1; }
    // Redraws the tokens from arrangedObjects.
    virtual void reflect() { }
    virtual void endEditing() { }

protected:
    explicit VMTokenView(const ui::Rect& frame)
        : ui::View(frame)
    {
    }

private:
    std::weak_ptr<VMTokenViewDelegate> m_delegate;
    std::vector<base::Value> m_arrangedObjects;
};

// The scroll view that holds a recipient token field.
//
// Not built yet: a plain scroll view; nothing makes one yet.
class VMTokenScrollView : public ui::ScrollView {
protected:
    explicit VMTokenScrollView(const ui::Rect& frame)
        : ui::ScrollView(frame)
    {
    }
};
