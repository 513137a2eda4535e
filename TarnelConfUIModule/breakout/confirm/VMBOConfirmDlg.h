#pragma once

#include <functional>
#include <memory>
#include <string>

#include "VCommonUI/VMBOPopupDlg.h"
#include "VCommonUI/VMBOWarningView.h"
#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMMaxLengthTextField.h"

class VMBOSessionListItem;

// A Yes/No arrow pop-up that a room row opens beside one of its buttons to
// confirm deleting, renaming, joining or leaving the room. The pop-up only
// asks: every way of closing sends exactly one answer to the room row, which
// carries it out.
class VMBOConfirmDlg : public VMBOPopupDlg {
public:
    static constexpr double kWidth = 212;
    static constexpr double kHeight = 80;
    // The question line's usual height.
    static constexpr double kTitleHeight = 46;
    // The arrow's height above the pop-up's bottom.
    static constexpr double kArrowY = 50;

    // Sizes the pop-up to its question and places it beside the button whose
    // tip is `point`: right of it, or left of it near the screen's right edge.
    void setAttachPoint(const ui::Point& point, float buttonLength, const ui::Rect& parentRect);

    virtual void onYesButtonClicked() = 0;
    // Hides the pop-up.
    virtual void onNoButtonClicked();
    void cancelOperation() override { onNoButtonClicked(); }
    // Losing key status answers No, unless an answer is under way.
    void windowDidResignKey() override;

    const VMBOWarningViewRef& nameTitle() const { return m_nameTitle; }
    void setNameTitle(VMBOWarningViewRef title) { m_nameTitle = std::move(title); }
    std::shared_ptr<VMBOSessionListItem> parentAttached() const { return m_parentAttached; }
    // Holds the room; a pop-up with a question about the room asks it anew.
    void setParentAttached(std::shared_ptr<VMBOSessionListItem> room);
    const std::shared_ptr<VMButton>& yesButton() const { return m_yesButton; }
    const std::shared_ptr<VMButton>& noButton() const { return m_noButton; }

protected:
    // `questionKey`: the question, formatted with the room's name; none for
    // a fixed question.
    VMBOConfirmDlg(double height, const char* questionKey);
    // The question line at `titleY` and the two buttons.
    void buildContent(double titleY);
    // Reports to the room row once, then hides or closes the pop-up.
    void answer(const std::function<void(VMBOSessionListItem&)>& report, bool closeWindow);

private:
    VMBOWarningViewRef m_nameTitle;
    ui::Rect m_titleFrame;
    std::shared_ptr<VMButton> m_yesButton;
    std::shared_ptr<VMButton> m_noButton;
    std::shared_ptr<VMBOSessionListItem> m_parentAttached;
    const char* m_questionKey { nullptr };
    bool m_answering { false };
};

// "Delete %@?": closes by hiding.
class VMBODeleteConfirmDlg final : public VMBOConfirmDlg {
public:
    static std::shared_ptr<VMBODeleteConfirmDlg> create();
    void onYesButtonClicked() override;
    void onNoButtonClicked() override;

private:
    VMBODeleteConfirmDlg() : VMBOConfirmDlg(kHeight, "Delete %@?") { }
};

// "Rename" with the new name in a field: closes by hiding.
class VMBORenameConfirmDlg final : public VMBOConfirmDlg {
public:
    static constexpr double kRenameHeight = 95;

    static std::shared_ptr<VMBORenameConfirmDlg> create();
    void onYesButtonClicked() override;
    void onNoButtonClicked() override;
    const std::shared_ptr<VMMaxLengthTextField>& renameTextField() const { return m_renameTextField; }

private:
    VMBORenameConfirmDlg() : VMBOConfirmDlg(kRenameHeight, nullptr) { }
    void init();

    std::shared_ptr<VMMaxLengthTextField> m_renameTextField;
};

// "Join %@?": closes the window.
class VMBOJoinConfirmDlg final : public VMBOConfirmDlg {
public:
    static std::shared_ptr<VMBOJoinConfirmDlg> create();
    void onYesButtonClicked() override;
    void onNoButtonClicked() override;

private:
    VMBOJoinConfirmDlg() : VMBOConfirmDlg(kHeight, "Join %@?") { }
};

// "Leave %@?": closes the window.
class VMBOLeaveConfirmDlg final : public VMBOConfirmDlg {
public:
    static std::shared_ptr<VMBOLeaveConfirmDlg> create();
    void onYesButtonClicked() override;
    void onNoButtonClicked() override;

private:
    VMBOLeaveConfirmDlg() : VMBOConfirmDlg(kHeight, "Leave %@?") { }
};
