#pragma once

#include <memory>
#include <string>
#include <vector>

#include "VCommonUI/VMBOWarningView.h"
#include "breakout/popups/VMBOSearchListDlg.h"
#include "ui/Geometry.h"

class VMBOAttendeeListItem;
class VMBOSessionListItem;

// The arrow pop-up in which the host ticks the participants of one room
// before the rooms open: the room's participants ticked, then those in no
// room, unticked. Each tick or untick moves the participant at once. From 8
// rows on a case-sensitive search shows; long lists arrive in batches every
// 0.1 s; with nobody to show a notice stands in place of the list.
class VMBOAssignDlg : public VMBOSearchListDlg {
public:
    using Rows = std::vector<std::shared_ptr<VMBOAttendeeListItem>>;

    static constexpr double kBatchDelay = 0.1;
    static constexpr double kEmptyHeight = 56;
    static constexpr double kNoticeWidth = 230;

    static std::shared_ptr<VMBOAssignDlg> create();
    ~VMBOAssignDlg() override;

    // Lists the room's participants and the unassigned ones and places the
    // pop-up beside the button whose tip is `tip`. The opener sets the room
    // first.
    void setSessionData(const ui::Point& tip, float buttonLength, const ui::Rect& parentRect, const Rows& unSigned,
                        const Rows& signedRows);
    // Adds rows, ticked or not, and answers the height they take.
    float addSessionArrayToListView(const Entries& entries, bool isChecked);
    void filterWithString(const std::string& text) override;
    // Escape and losing the keyboard tell the room the assignment is done.
    void windowDidResignKey() override;
    void cancelOperation() override;

    const VMBOWarningViewRef& warningView() const { return m_warningView; }
    const std::shared_ptr<VMBOSessionListItem>& parentAttached() const { return m_parentAttached; }
    void setParentAttached(std::shared_ptr<VMBOSessionListItem> room) { m_parentAttached = std::move(room); }

protected:
    void addDelayedEntries(const Entries& entries) override;

private:
    VMBOAssignDlg() : VMBOSearchListDlg(kBatchDelay, "delayAddItem") { }
    // The notice in place of an empty list: the pop-up's content height.
    double showNotice();
    void confirm();

    VMBOWarningViewRef m_warningView;
    std::shared_ptr<VMBOSessionListItem> m_parentAttached;
    // The height added by the current call while the list fills.
    float m_addedHeight { 0 };
};
