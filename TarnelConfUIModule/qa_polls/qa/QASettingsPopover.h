#pragma once

#include <memory>

#include "ui/Forward.h"

class VMPopController;
class VMQAUIMgr;
class VMQAWindowController;

namespace ui {
class Button;
} // namespace ui

// The Q&A settings popover of a host or co-host: anonymous questions, what
// attendees may view, and whether they may upvote and comment. Its controls
// show the options as the business layer reports them; a click asks the
// owner, which asks the Q&A manager to change the option.
class QASettingsPopover {
public:
    static constexpr double kWidth = 260;
    static constexpr double kHeight = 202;

    explicit QASettingsPopover(VMQAWindowController& owner);
    ~QASettingsPopover();

    // Builds the popover's content once.
    void initPopView();
    // The controls from the manager's options and their web support.
    void refresh(const VMQAUIMgr& manager);
    // Opens the popover above `anchor`, made on first use.
    void showRelativeTo(const ui::ViewRef& anchor);

    ui::ViewRef popoverView() const { return m_popoverView; }
    std::shared_ptr<VMPopController> settingPopover() const { return m_settingPopover; }
    std::shared_ptr<ui::Button> allowAnonyBtn() const { return m_allowAnonyBtn; }
    std::shared_ptr<ui::Button> attendViewAnsweredButton() const { return m_attendViewAnsweredButton; }
    std::shared_ptr<ui::Button> attendViewAllButton() const { return m_attendViewAllButton; }
    std::shared_ptr<ui::Button> attendCanUpvoteButton() const { return m_attendCanUpvoteButton; }
    std::shared_ptr<ui::Button> attendCanAnswerButton() const { return m_attendCanAnswerButton; }

    void cleanUp();

private:
    void refreshAttendeeControls(const VMQAUIMgr& manager);

    VMQAWindowController& m_owner;
    ui::ViewRef m_popoverView;
    std::shared_ptr<VMPopController> m_settingPopover;
    std::shared_ptr<ui::Button> m_allowAnonyBtn;
    std::shared_ptr<ui::Button> m_attendViewAnsweredButton;
    std::shared_ptr<ui::Button> m_attendViewAllButton;
    std::shared_ptr<ui::Button> m_attendCanUpvoteButton;
    std::shared_ptr<ui::Button> m_attendCanAnswerButton;
};
