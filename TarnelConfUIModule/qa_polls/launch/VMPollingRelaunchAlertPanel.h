#pragma once

#include <cstdint>
#include <memory>

#include "participants/VMInvisibleWindow.h"
#include "ui/AttributedString.h"
#include "ui/Button.h"
#include "ui/TextField.h"

// The sheet that asks before a poll is re-launched, since a re-launch clears
// the poll's results. In a webinar it also lets the host allow panelists to
// vote; that choice is saved at once, whether or not the re-launch goes on.
// When it ends it tells the manager's launch window whether to go on.
class VMPollingRelaunchAlertPanel : public VMInvisibleWindow {
public:
    static constexpr double kWidth = 349;
    static constexpr double kHeight = 143;
    static std::shared_ptr<VMPollingRelaunchAlertPanel> create();

    // The re-launched poll's 1-based position; lays the panel out again.
    void setPollIndex(uint32_t index);
    void openSheet(const ui::WindowRef& parent);
    void closeSheet();
    void continueClick();
    void cancelClick();
    void allowPanelistVoteClick();
    void sheetDidEnd();

    bool continueMark() const { return m_continueMark; }
    uint32_t pollIndex() const { return m_pollIndex; }
    const ui::TextFieldRef& alertText() const { return m_alertText; }
    const ui::ButtonRef& allowPanelistVoteButton() const { return m_allowPanelistVoteButton; }
    const ui::ButtonRef& continueButton() const { return m_continueButton; }
    const ui::ButtonRef& cancelButton() const { return m_cancelButton; }

protected:
    VMPollingRelaunchAlertPanel();
    void init();

private:
    void layout();

    ui::TextAttributes m_textAttributes;
    ui::TextFieldRef m_alertText;
    ui::ButtonRef m_allowPanelistVoteButton;
    ui::ButtonRef m_continueButton;
    ui::ButtonRef m_cancelButton;
    uint32_t m_pollIndex { 0 };
    bool m_continueMark { false };
};
