#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ui/Button.h"
#include "ui/View.h"

class VMMaxLengthTextField;

// The group name row that turns into an editable field: an edit button sits
// just after the name's text; clicking it makes the field editable, and a
// click anywhere outside the row (or Return) commits, Escape gives the old
// text back.
class VMHoverEditTextView : public ui::View {
public:
    static constexpr uint64_t kMostNameLength = 256;
    // Left-button down, right-button down and right-button up.
    static constexpr uint64_t kOutsideClickMask = 27;
    // Texts at least this wide put the button after the field's right edge.
    static constexpr double kWidestInlineText = 428;

    static std::shared_ptr<VMHoverEditTextView> create(const ui::Rect& frame);
    ~VMHoverEditTextView() override;

    // Its field and edit button (not retained); set up as the row loads.
    void setTextField(const std::shared_ptr<VMMaxLengthTextField>& field);
    void setButton(const ui::ButtonRef& button);
    std::shared_ptr<VMMaxLengthTextField> textField() const { return m_textField.lock(); }
    ui::ButtonRef button() const { return m_button.lock(); }

    void updateEditButton();
    void beginEditing();
    void endEditing();
    void cancelEditing();
    void updateUI() { cancelEditing(); }
    bool isMonitoring() const { return m_localMouseDownEventMonitor != 0; }
    const std::optional<std::string>& originStringValue() const { return m_originStringValue; }

protected:
    using ui::View::View;

private:
    void installMonitor();
    void removeMonitor();

    std::weak_ptr<ui::Button> m_button;
    std::weak_ptr<VMMaxLengthTextField> m_textField;
    uint64_t m_localMouseDownEventMonitor { 0 };
    std::optional<std::string> m_originStringValue;
};
