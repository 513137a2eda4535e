#pragma once

#include <memory>

#include "VCommonUI/VMBOLeftIconButton.h"
#include "breakout/list/VMListItemView.h"

class VMBOAssignDlg;
class VMBOAttendeeListItem;
class VMBOExchangeDlg;
class VMBOMoveToDlg;
class VMBOSessionListItem;

// The rows of the breakout pop-ups' lists. Each stands for a room or a
// participant row of the host's main dialog.

// A room's name with its participant count at the right end.
class VMBOSessionCountItem : public VMListItemView {
public:
    static constexpr double kHeight = 24;
    static constexpr double kCountWidth = 80;

    const std::shared_ptr<VMBOSessionListItem>& sessionItem() const { return m_sessionItem; }
    void setSessionItem(std::shared_ptr<VMBOSessionListItem> room) { m_sessionItem = std::move(room); }
    const VMBOLeftIconButtonRef& nameButton() const { return m_nameButton; }
    const VMBOLeftIconButtonRef& countButton() const { return m_countButton; }

    // The room's name and count; the name stops before the count.
    void sizeToFit();

protected:
    explicit VMBOSessionCountItem(const ui::Rect& frame) : VMListItemView(frame) { }
    // The name button filling the row and the count button inside it.
    void buildButtons(double iconLeftMargin, double nameFontSize, const char* nameColor, const char* countColor);

private:
    VMBOLeftIconButtonRef m_nameButton;
    VMBOLeftIconButtonRef m_countButton;
    std::shared_ptr<VMBOSessionListItem> m_sessionItem;
};

// A room to move a participant to; a click on it chooses it.
class VMBOMoveToSessionItem final : public VMBOSessionCountItem {
public:
    static std::shared_ptr<VMBOMoveToSessionItem> create(const ui::Rect& frame);

    std::shared_ptr<VMBOMoveToDlg> delegate() const { return m_delegate.lock(); }
    void setDelegate(const std::shared_ptr<VMBOMoveToDlg>& dialog) { m_delegate = dialog; }
    void onSelfClicked();
    void drawRect(const ui::Rect& dirtyRect) override;

private:
    explicit VMBOMoveToSessionItem(const ui::Rect& frame) : VMBOSessionCountItem(frame) { }
    void init();

    std::weak_ptr<VMBOMoveToDlg> m_delegate;
};

// A room's header above its participants in the exchange list.
class VMBOExchangeSessionItem final : public VMBOSessionCountItem {
public:
    static std::shared_ptr<VMBOExchangeSessionItem> create(const ui::Rect& frame);
    void drawRect(const ui::Rect& dirtyRect) override;

private:
    explicit VMBOExchangeSessionItem(const ui::Rect& frame) : VMBOSessionCountItem(frame) { }
};

// A participant of another room to exchange with; a click chooses them.
class VMBOExchangeAttendeeItem final : public VMListItemView {
public:
    static std::shared_ptr<VMBOExchangeAttendeeItem> create(const ui::Rect& frame);

    const VMBOLeftIconButtonRef& nameButton() const { return m_nameButton; }
    const std::shared_ptr<VMBOSessionListItem>& sessionItem() const { return m_sessionItem; }
    void setSessionItem(std::shared_ptr<VMBOSessionListItem> room) { m_sessionItem = std::move(room); }
    const std::shared_ptr<VMBOAttendeeListItem>& attendeeItem() const { return m_attendeeItem; }
    void setAttendeeItem(std::shared_ptr<VMBOAttendeeListItem> row) { m_attendeeItem = std::move(row); }
    std::shared_ptr<VMBOExchangeDlg> delegate() const { return m_delegate.lock(); }
    void setDelegate(const std::shared_ptr<VMBOExchangeDlg>& dialog) { m_delegate = dialog; }

    // The participant's name; the full name as tooltip when it does not fit.
    void sizeToFit();
    void onSelfSelected();
    void drawRect(const ui::Rect& dirtyRect) override;

private:
    explicit VMBOExchangeAttendeeItem(const ui::Rect& frame) : VMListItemView(frame) { }
    void init();

    VMBOLeftIconButtonRef m_nameButton;
    std::shared_ptr<VMBOSessionListItem> m_sessionItem;
    std::shared_ptr<VMBOAttendeeListItem> m_attendeeItem;
    std::weak_ptr<VMBOExchangeDlg> m_delegate;
};

// A participant with a check box: ticked while they belong to the room being
// edited. Each click moves them into or out of the room at once.
class VMBOAssignAttendeeItem final : public VMListItemView {
public:
    static std::shared_ptr<VMBOAssignAttendeeItem> create(const ui::Rect& frame);

    const VMBOLeftIconButtonRef& checkButton() const { return m_checkButton; }
    const std::shared_ptr<VMBOAttendeeListItem>& attendeeItem() const { return m_attendeeItem; }
    void setAttendeeItem(std::shared_ptr<VMBOAttendeeListItem> row) { m_attendeeItem = std::move(row); }
    const std::shared_ptr<VMBOSessionListItem>& parentAttached() const { return m_parentAttached; }
    void setParentAttached(std::shared_ptr<VMBOSessionListItem> room) { m_parentAttached = std::move(room); }
    bool isChecked() const;

    // The participant's name; the full name as tooltip when it does not fit.
    void sizeToFit();
    void onCheckButtonClicked();
    void drawRect(const ui::Rect& dirtyRect) override;

private:
    explicit VMBOAssignAttendeeItem(const ui::Rect& frame) : VMListItemView(frame) { }
    void init();

    VMBOLeftIconButtonRef m_checkButton;
    std::shared_ptr<VMBOAttendeeListItem> m_attendeeItem;
    std::shared_ptr<VMBOSessionListItem> m_parentAttached;
};
