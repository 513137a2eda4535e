#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/AttributedString.h"
#include "ui/TextView.h"

// The shared framework's read-only rich text view of message lists and
// caption histories: text is appended at the end, and the view follows the
// end while it should scroll by itself. It remembers where the mouse is (in
// the view and in the text container) and whether a press is going on, and a
// click on a file line can name the file and its message.
class VMChatTextView : public ui::TextView {
public:
    static std::shared_ptr<VMChatTextView> create(const ui::Rect& frame = {});

    // The history pages of a chat rather than its live messages.
    bool isHistory() const { return m_isHistory; }
    void setIsHistory(bool flag) { m_isHistory = flag; }
    // Font and colour of ordinary text.
    const ui::TextAttributes& textAttribute() const { return m_textAttribute; }
    void setTextAttribute(ui::TextAttributes attributes) { m_textAttribute = std::move(attributes); }
    bool shouldAutoScroll() const { return m_shouldAutoScroll; }
    void setShouldAutoScroll(bool flag) { m_shouldAutoScroll = flag; }
    bool isMouseDown() const { return m_isMouseDown; }
    // Forgets a press, as when the text under the mouse moved away from it.
    void setIsMouseDown(bool flag) { m_isMouseDown = flag; }
    // NO: presses are not handled by the text view itself (no selection).
    void setShouldDoMouseDown(bool flag) { m_shouldDoMouseDown = flag; }
    bool shouldDoMouseDown() const { return m_shouldDoMouseDown; }
    ui::Point locationInView() const { return m_locationInView; }
    ui::Point mouseLocationInTextContiner() const;
    const std::optional<std::string>& selectedFilePath() const { return m_selectedFilePath; }
    void setSelectedFilePath(std::optional<std::string> path) { m_selectedFilePath = std::move(path); }
    const std::optional<std::string>& selectedFileMessageID() const { return m_selectedFileMessageID; }
    void setSelectedFileMessageID(std::optional<std::string> id) { m_selectedFileMessageID = std::move(id); }

    // Appends at the end, straight into the text (no edit checks, read-only
    // views included), then follows the end when it should scroll by itself.
    void appendAttributedString(const ui::AttributedString& text);
    // The rectangle of one character in the view's coordinates; zero past the end.
    ui::Rect rectForCharacterIndex(uint64_t index);

    void mouseDown(const ui::Event& event) override;
    void mouseUp(const ui::Event& event) override;
    void mouseMoved(const ui::Event& event) override;

protected:
    explicit VMChatTextView(const ui::Rect& frame) : ui::TextView(frame) { }

private:
    void noteLocation(const ui::Event& event);

    ui::TextAttributes m_textAttribute;
    bool m_isHistory { false };
    bool m_shouldAutoScroll { true };
    bool m_isMouseDown { false };
    bool m_shouldDoMouseDown { true };
    ui::Point m_locationInView {};
    std::optional<std::string> m_selectedFilePath;
    std::optional<std::string> m_selectedFileMessageID;
};
