#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Value.h"
#include "chatlists/tokens/VMTokenItem.h"
#include "ui/TextField.h"
#include "ui/View.h"

class VMTokenView;
class VMTokenInputField;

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

// The recipient token field: the chosen entries as rounded tokens, left to
// right on as many rows as they need, followed by a text input that filters
// the owner's list. The owner edits arrangedObjects and calls reflect; the
// view tells it of every removal, row change and typed filter. It lies in a
// scroll view (VMTokenScrollView) whose width it takes.
class VMTokenView : public ui::View, public VMTokenItemDelegate, public ui::TextFieldDelegate {
public:
    static constexpr double kInputWidth = 120;
    static constexpr double kInputFontSize = 14;
    static constexpr double kMargin = 5;
    static constexpr double kFirstRowY = 2;
    static constexpr double kBandHeight = 30;
    static constexpr double kTokenGap = 2;
    static constexpr double kBottomSpace = 10;
    static constexpr const char* kPlaceholder = "Choose from the list or type to filter";

    // initWithFrame: no entries, no rows yet, then the input and a first layout.
    static std::shared_ptr<VMTokenView> create(const ui::Rect& frame);
    ~VMTokenView() override;

    // Not retained.
    std::shared_ptr<VMTokenViewDelegate> delegate() const { return m_delegate.lock(); }
    void setDelegate(const std::shared_ptr<VMTokenViewDelegate>& delegate) { m_delegate = delegate; }
    // The chosen entries, in order; the owner edits them and then calls reflect.
    std::vector<base::Value>& arrangedObjects() { return m_arrangedObjects; }
    // The tokens, in the order of arrangedObjects after reflect.
    const std::vector<std::shared_ptr<VMTokenItem>>& arrangedItems() const { return m_arrangedItems; }
    // The number of rows of the last layout.
    uint64_t rows() const { return m_rows; }
    ui::TextFieldRef textField() const;

    // Brings the tokens in line with arrangedObjects and lays everything out.
    void reflect();
    // Empties the input.
    void endEditing();

    // ---- The tokens' delegate ----
    void tokenItemPerformRemove(VMTokenItem& item) override;

    // ---- The input's delegate ----
    void controlTextDidChange(ui::TextField& field) override;
    bool doCommandBySelector(ui::TextField& field, std::string_view selector) override;

    bool isFlipped() const override { return true; }
    void viewDidMoveToWindow() override;

protected:
    explicit VMTokenView(const ui::Rect& frame);

private:
    void initial();
    double availableWidth() const;
    void rebuildTokens(double width);
    std::shared_ptr<VMTokenItem> tokenOf(const base::Value& object) const;
    // Lays out the tokens and the input; returns the number of rows.
    uint64_t layOut(double width);
    void showBottomAndFocusInput();
    void focusInput();

    std::weak_ptr<VMTokenViewDelegate> m_delegate;
    std::vector<base::Value> m_arrangedObjects;
    std::vector<std::shared_ptr<VMTokenItem>> m_arrangedItems;
    uint64_t m_rows { 0 };
    std::shared_ptr<VMTokenInputField> m_textField;
};
