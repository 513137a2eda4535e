#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VCommonUI/VMBOLeftIconButton.h"
#include "breakout/list/VMBOUserInfo.h"
#include "breakout/list/VMListItemView.h"
#include "breakout/rooms/VMBOAttendeeListItem.h"

class VMBOMainDlg;
class VMListView;

// A room row of the host's breakout list: the name as an expand and collapse
// button, "Rename" and "Delete Room" on hover before the rooms open, and a
// button that reads "Assign", the member count, "Join" or "Leave". The row
// keeps its members sorted by user name and inserts their rows, between a
// top and a bottom margin row, into the flat list right after itself.
//
// Status: 1 rooms not open, 2 open, 3 closing, 5 the "Unassigned" room.
class VMBOSessionListItem : public VMListItemView {
public:
    using Members = std::vector<VMBOAttendeeListItemRef>;
    static constexpr double kWidth = 400;
    static constexpr double kHeight = 30;
    // The longest room name kept.
    static constexpr size_t kMaxNameLength = 64;

    static std::shared_ptr<VMBOSessionListItem> create(const ui::Rect& frame = ui::Rect(0, 0, kWidth, kHeight));
    ~VMBOSessionListItem() override;

    int32_t boStatus() const { return m_boStatus; }
    void setBoStatus(int32_t status);
    const std::string& sessionName() const { return m_sessionName; }
    void setSessionName(std::string name) { m_sessionName = std::move(name); }
    const std::string& sessionBID() const { return m_sessionBID; }
    void setSessionBID(std::string bid) { m_sessionBID = std::move(bid); }
    const Members& attendeeItemArray() const { return m_attendeeItemArray; }
    std::shared_ptr<VMListView> listView() const { return m_listView.lock(); }
    void setListView(const std::shared_ptr<VMListView>& list) { m_listView = list; }
    std::shared_ptr<VMBOMainDlg> delegate() const { return m_delegate.lock(); }
    void setDelegate(const std::shared_ptr<VMBOMainDlg>& delegate) { m_delegate = delegate; }

    void setIsSelected(bool selected);
    void sizeToFit();
    void expandSubviews(bool expand);
    void onTitleButtonClicked();

    void addAttendeeItem(const VMBOAttendeeListItemRef& item);
    void addAttendeeItemArray(const Members& items);
    void addAttendeeByUserInfo(const VMBOUserInfoRef& info);
    void addAttendeeByInfoArray(const std::vector<VMBOUserInfoRef>& infos);
    void removeAttendeeItem(const VMBOAttendeeListItemRef& item);
    bool containsAttendee(const VMBOAttendeeListItem* item) const;
    std::vector<VMBOUserInfoRef> getAttendeeInfoArray() const;
    // The local user is inside this room.
    bool hasSelfJoined() const;
    // Re-sizes the row (its count) and has the dialog update its buttons.
    void delayAdjustUI();

    void onRenameButtonClicked();
    void onDeleteButtonClicked();
    void onAssignButtonClicked();
    void updateAttendeeIntoAssignDlg();

    void onRenameSessionConfirmed(bool confirmed, const std::optional<std::string>& newName);
    void onDeleteSessionConfirmed(bool confirmed);
    void onJoinSessionConfirmed(bool confirmed);
    void onLeaveSessionConfirmed(bool confirmed);
    void onAssignAttendeeConfirmed(bool confirmed);

    const VMBOLeftIconButtonRef& titleButton() const { return m_titleButton; }
    const VMBOLeftIconButtonRef& renameButton() const { return m_renameButton; }
    const VMBOLeftIconButtonRef& deleteButton() const { return m_deleteButton; }
    const VMBOLeftIconButtonRef& assignButton() const { return m_assignButton; }
    const std::shared_ptr<VMBOMarginListItem>& topMaginView() const { return m_topMaginView; }
    const std::shared_ptr<VMBOMarginListItem>& BottomMaginView() const { return m_BottomMaginView; }

    void drawRect(const ui::Rect& dirtyRect) override;
    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    bool mouseDownCanMoveWindow() const override { return false; }

protected:
    explicit VMBOSessionListItem(const ui::Rect& frame);
    void init();

private:
    bool inList() const;
    void ensureMargins();
    // Where a member row goes in the list: after the top margin, at its place
    // among the members; past the end appends, a negative index is skipped.
    void insertMemberIntoList(const VMBOAttendeeListItemRef& item, size_t position);
    void scheduleAdjust();
    void layoutAssignButton();
    void layoutButtons();
    ui::Point tipOf(const VMBOLeftIconButton& button) const;
    bool isCohost() const;

    int32_t m_boStatus { 1 };
    std::string m_sessionName;
    std::string m_sessionBID;
    VMBOLeftIconButtonRef m_titleButton;
    VMBOLeftIconButtonRef m_renameButton;
    VMBOLeftIconButtonRef m_deleteButton;
    VMBOLeftIconButtonRef m_assignButton;
    Members m_attendeeItemArray;
    std::shared_ptr<VMBOMarginListItem> m_topMaginView;
    std::shared_ptr<VMBOMarginListItem> m_BottomMaginView;
    std::weak_ptr<VMListView> m_listView;
    std::weak_ptr<VMBOMainDlg> m_delegate;
};

using VMBOSessionListItemRef = std::shared_ptr<VMBOSessionListItem>;
