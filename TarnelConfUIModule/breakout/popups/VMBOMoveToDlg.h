#pragma once

#include <memory>
#include <vector>

#include "VCommonUI/VMBOPopupDlg.h"
#include "ui/Geometry.h"

class VMBOMainDlg;
class VMBOSessionListItem;
class VMListView;

// The arrow pop-up that lists the other rooms a participant can be moved to,
// each with its participant count. A choice, Escape or losing the keyboard
// ends the showing with one report to the main dialog: the room chosen, or
// none.
class VMBOMoveToDlg : public VMBOPopupDlg {
public:
    using Rooms = std::vector<std::shared_ptr<VMBOSessionListItem>>;

    static constexpr double kWidth = 202;
    static constexpr double kHeight = 600;
    static constexpr double kRowWidth = 190;
    static constexpr double kRowHeight = 24;
    static constexpr double kMargins = 12;

    static std::shared_ptr<VMBOMoveToDlg> create();
    ~VMBOMoveToDlg() override;

    // Lists the rooms and places the pop-up beside the button whose tip is
    // `tip`, over the main window `parentRect`.
    void setSessionData(const ui::Point& tip, float buttonLength, const ui::Rect& parentRect, const Rooms& rooms);
    void reCreateListView();
    void addSessionArrayToListView(const Rooms& rooms);
    // A row's choice.
    void onSessionSelected(const std::shared_ptr<VMBOSessionListItem>& room);
    void windowDidResignKey() override;
    void cancelOperation() override;

    const std::shared_ptr<VMListView>& listView() const { return m_listView; }
    std::shared_ptr<VMBOMainDlg> parentDlg() const { return m_parentDlg.lock(); }
    void setParentDlg(const std::shared_ptr<VMBOMainDlg>& parent) { m_parentDlg = parent; }

private:
    VMBOMoveToDlg();
    // Reports once per showing, drops the list and hides.
    void finish(const std::shared_ptr<VMBOSessionListItem>& room);
    void dropListView();

    std::shared_ptr<VMListView> m_listView;
    std::weak_ptr<VMBOMainDlg> m_parentDlg;
    bool m_reported { false };
};
