#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "ui/Forward.h"

class InputScrollView;
class VMButton;
class VMInputView;
class VMQAQuestionInputTextView;
class VMQAWindowController;

namespace ui {
class Button;
class TextView;
} // namespace ui

// The attendee's question input of the Q&A window: a box that stays 64
// high until the attendee clicks into it, then grows with the text up to
// six lines and shows "Send Anonymously", Send and Cancel. Questions go to
// the Q&A manager; the box empties at once and the question shows when the
// business layer reports it.
class QAQuestionComposer {
public:
    static constexpr double kCollapsedHeight = 64;
    static constexpr double kCollapsedFieldHeight = 44;
    static constexpr int64_t kGrowthLines = 6;
    // From this line count on the box no longer grows, and the window is
    // not laid out again.
    static constexpr int64_t kScrollingLines = 9;

    explicit QAQuestionComposer(VMQAWindowController& owner);

    // Makes the input box at `frame` in `content` with its controls; the
    // owner's actions are bound to them.
    std::shared_ptr<VMInputView> build(ui::View& content, const ui::Rect& frame);
    // Sizes the box for the owner's typing state.
    void updateInputView();
    // Disabled and off unless anonymous questions are allowed.
    void setAnonymousAllowed(bool allowed);

    void textDidChange(ui::TextView& textView);
    bool doCommandBySelector(ui::TextView& textView, std::string_view selector);
    void onSendQuestion();
    void onCancel();

    std::shared_ptr<VMInputView> inputContainer() const { return m_inputContainer; }
    std::shared_ptr<InputScrollView> inputScrollView() const { return m_scrollView; }
    std::shared_ptr<VMQAQuestionInputTextView> inputTextView() const { return m_textView; }
    std::shared_ptr<VMButton> sendButton() const { return m_sendButton; }
    std::shared_ptr<VMButton> cancelButton() const { return m_cancelButton; }
    std::shared_ptr<ui::Button> sendAnonymousCheckBox() const { return m_sendAnonymousCheckBox; }
    int64_t currentLineNumber() const { return m_currentLineNumber; }

    void cleanUp();

private:
    void buildButtons(VMInputView& box);
    void buildTextView(VMInputView& box);
    void showTypingControls(bool shown);
    void endTyping();

    VMQAWindowController& m_owner;
    std::shared_ptr<VMInputView> m_inputContainer;
    std::shared_ptr<InputScrollView> m_scrollView;
    std::shared_ptr<VMQAQuestionInputTextView> m_textView;
    std::shared_ptr<VMButton> m_sendButton;
    std::shared_ptr<VMButton> m_cancelButton;
    std::shared_ptr<ui::Button> m_sendAnonymousCheckBox;
    int64_t m_currentLineNumber { 0 };
};
