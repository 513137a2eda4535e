#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Strings.h"
#include "base/Value.h"
#include "ui/ScrollView.h"
#include "ui/TextField.h"

namespace ui {
class TextViewDelegate;
class WindowController;
}
class VMAlternateHostController;
class VMAlternateHostTextView;

// The window side of an alternative-hosts field, as the schedule window and
// the personal meeting ID window both drive theirs: what counts as the text
// being typed, when the drop-down list opens and closes, when an address
// becomes a chip (a tenth of a second later, on the main run loop, on behalf of
// the window, whose clean-up cancels what is pending), the keys the list
// takes, the length limit, the check of the addresses and the field's height.
class AlternateHostField {
public:
    static constexpr uint64_t kMaxLength = 2048;
    static constexpr double kTokenDelay = 0.1;
    static constexpr double kFieldX = 36;
    static constexpr double kFieldWidth = 343;
    static constexpr double kGapBelowLabel = 5;
    static constexpr double kCharacterWidth = 7.9;

    struct Parts {
        ui::TextFieldRef label;
        ui::ScrollViewRef scrollView;
        std::shared_ptr<VMAlternateHostTextView> textView;
    };

    // `window` owns this field; `owner` is the window object that delayed
    // work is aimed at; `relayout` lays the window's boxes out again after
    // the field's height changed.
    AlternateHostField(ui::WindowController& window, std::weak_ptr<const void> owner, Parts parts,
                       std::function<void()> relayout);
    ~AlternateHostField();

    // Scroller, font, insets and the window as the view's delegate; then the
    // field's controller, made through its factory.
    void setUp(const std::shared_ptr<ui::TextViewDelegate>& delegate);
    // The blank form: no text, no typed range.
    void reset();
    void cleanUp();

    const std::shared_ptr<VMAlternateHostController>& controller() const { return m_controller; }
    base::Range alternateHostTextRange() const { return m_alternateHostTextRange; }

    // The window operations of the field.
    std::optional<std::string> getAlternateHostWhenSelectionChange();
    void initAlternatehostSearchListWithString(const std::string& text);
    void selectUserInAlternateHostSearchList(const base::Dictionary& userInfo);
    void updateAlternateHostTextViewByEmail(const std::string& email);
    // Each address of a loaded meeting, after the chips already there.
    void loadAlternateHosts(const std::vector<std::string>& emails);
    bool checkAlternateHostError() const;
    double requiredAHTextFieldHeight() const;
    void rearrangeAlternateHostTextField();
    // The chips' addresses; nothing without the controller.
    std::vector<std::string> invitedHosts() const;

    // What the window hears from the field's text view.
    void textViewDidChangeSelection();
    bool doCommandBySelector(std::string_view selector);
    bool shouldChangeTextInRange(base::Range range, const std::optional<std::string>& text);
    void textDidChange();

private:
    // From after the nearest chip before the caret to the caret; none for a
    // selection or a caret at the start.
    std::optional<base::Range> typedRange() const;
    std::optional<std::string> typedText(base::Range range) const;
    void performLater(const char* key, std::function<void(AlternateHostField&)> action);
    bool listIsVisible() const;

    ui::WindowController& m_window;
    std::weak_ptr<const void> m_owner;
    Parts m_parts;
    std::function<void()> m_relayout;
    std::shared_ptr<VMAlternateHostController> m_controller;
    base::Range m_alternateHostTextRange { 0, 0 };
};
