#pragma once

#include <cstdint>
#include <memory>

#include "VCommonUI/VMBOLeftIconButton.h"
#include "breakout/list/VMBOUserInfo.h"
#include "breakout/list/VMListItemView.h"

class VMBOMainDlg;

// A participant row of the host's breakout list: the name with a state icon
// and, on hover, "Move To" (or "Assign To" in the "Unassigned" pseudo-room)
// and "Exchange". The row lives in the dialog's pool and moves between rooms.
//
// Status: 1 rooms not open, 2 open, 3 closing, 5 in the "Unassigned" room.
class VMBOAttendeeListItem : public VMListItemView {
public:
    static constexpr double kWidth = 400;
    static constexpr double kHeight = 24;

    static std::shared_ptr<VMBOAttendeeListItem> create(const ui::Rect& frame = ui::Rect(0, -kHeight, kWidth, kHeight));
    // A row for the record, sized.
    static std::shared_ptr<VMBOAttendeeListItem> createWithInfo(const VMBOUserInfoRef& info);

    bool isInSwitching() const { return m_isInSwitching; }
    void setIsInSwitching(bool switching) { m_isInSwitching = switching; }
    int32_t boStatus() const { return m_boStatus; }
    void setBoStatus(int32_t status);
    int32_t boUserAction() const { return m_boUserAction; }
    void setBoUserAction(int32_t action);
    const VMBOUserInfoRef& attendeeInfo() const { return m_attendeeInfo; }
    void setAttendeeInfo(VMBOUserInfoRef info) { m_attendeeInfo = std::move(info); }
    std::shared_ptr<VMBOMainDlg> delegate() const { return m_delegate.lock(); }
    void setDelegate(const std::shared_ptr<VMBOMainDlg>& delegate) { m_delegate = delegate; }
    // The record's user name and GUID; empty without a record.
    const std::string& userName() const;
    const std::string& GUID() const;

    void setIsSelected(bool selected);
    void sizeToFit();
    // Hosts and participants treated like hosts stay hidden while not inside
    // the room.
    bool shouldItemBeenHidden() const;

    void onMoveToButtonClicked();
    void onExchangeButtonClicked();

    const VMBOLeftIconButtonRef& nameTitle() const { return m_nameTitle; }
    const VMBOLeftIconButtonRef& moveToButton() const { return m_moveToButton; }
    const VMBOLeftIconButtonRef& exchangeButton() const { return m_exchangeButton; }

    void drawRect(const ui::Rect& dirtyRect) override;
    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    bool mouseDownCanMoveWindow() const override { return false; }

protected:
    explicit VMBOAttendeeListItem(const ui::Rect& frame);
    void init();

private:
    bool drawsHighlight() const;
    void showOffers();

    bool m_isInSwitching { false };
    int32_t m_boStatus { 1 };
    int32_t m_boUserAction { 4 };
    VMBOUserInfoRef m_attendeeInfo;
    VMBOLeftIconButtonRef m_nameTitle;
    VMBOLeftIconButtonRef m_moveToButton;
    VMBOLeftIconButtonRef m_exchangeButton;
    std::weak_ptr<VMBOMainDlg> m_delegate;
};

using VMBOAttendeeListItemRef = std::shared_ptr<VMBOAttendeeListItem>;
