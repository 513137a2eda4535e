#pragma once

#include <cstdint>
#include <memory>

#include "VCommonUI/VMBOPopupDlg.h"
#include "VCommonUI/VMBOWarningView.h"
#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMLine.h"
#include "breakout/create/VMBOCreateSessionView.h"

class VMBOMainDlg;

// The dialog in which the host chooses how many breakout rooms to create and
// whether participants are assigned at random or by hand. First a small
// titled panel "Breakout Rooms" shown instead of the empty main dialog; once
// anchored above the main dialog's "Recreate" button, an arrow pop-up that
// warns that all existing rooms will be replaced. It hands the count and the
// mode to the main dialog, which does the work.
class VMBOCreateSessionDlg : public VMBOPopupDlg {
public:
    static constexpr double kWidth = 400;
    static constexpr double kHeight = 220;
    // The pop-up form's height, arrow included.
    static constexpr double kPopUpHeight = 286;

    static std::shared_ptr<VMBOCreateSessionDlg> create();

    void reLayout();
    void setAttendeeCount(int32_t count);
    void showWindow(bool show);
    // Places the pop-up form above `point` (screen coordinates), its arrow in
    // the middle of its bottom edge; the rectangle is not used.
    void setAttachPoint(const ui::Point& point, const ui::Rect& parentRect);
    void switchToPopUpwindow();
    void onCreateSessionButtonClick();
    // Only the pop-up form closes when it loses key status.
    void windowDidResignKey() override;
    void cancelOperation() override;

    std::shared_ptr<VMBOMainDlg> parentAttached() const { return m_parentAttached.lock(); }
    void setParentAttached(const std::shared_ptr<VMBOMainDlg>& parent) { m_parentAttached = parent; }
    bool isPopUpWindow() const { return m_isPopUpWindow; }
    void setIsPopUpWindow(bool popUp) { m_isPopUpWindow = popUp; }

    const std::shared_ptr<VMBOCreateSessionView>& createView() const { return m_createView; }
    const std::shared_ptr<VMButton>& createSessionButton() const { return m_createSessionButton; }
    const VMBOWarningViewRef& warningView() const { return m_warningView; }

protected:
    VMBOCreateSessionDlg();
    void init();

private:
    void deselectRecreateButton();
    void makeWarningView();

    ui::ViewRef m_box;
    std::shared_ptr<VMBOCreateSessionView> m_createView;
    VMLineRef m_backgroundLine;
    std::shared_ptr<VMButton> m_createSessionButton;
    VMBOWarningViewRef m_warningView;
    std::weak_ptr<VMBOMainDlg> m_parentAttached;
    bool m_isPopUpWindow { false };
};
