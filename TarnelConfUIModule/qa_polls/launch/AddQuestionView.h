#pragma once

#include <memory>

#include "ui/View.h"

class VMButton;

// The single tab the meeting's original host sees while the meeting has no
// poll: a centred "Add a Question" button that opens the page where polls
// are written.
class AddQuestionView : public ui::View {
public:
    static constexpr double kButtonWidth = 144;
    static constexpr double kButtonHeight = 36;
    static std::shared_ptr<AddQuestionView> create(const ui::Rect& frame = ui::Rect(0, 0, 480, 400));

    bool isFlipped() const override { return true; }
    void drawRect(const ui::Rect& dirtyRect) override;
    void frameDidChange(const ui::Rect& oldFrame) override;
    // Hands the click to the manager's launch window.
    void addQuestion();
    // Null for anyone but the original host.
    const std::shared_ptr<VMButton>& addButton() const { return m_addButton; }

protected:
    using ui::View::View;
    void init();

private:
    void centreButton();

    std::shared_ptr<VMButton> m_addButton;
};
