/*
 * Declares the table cell for one group and the interface through which it reports a choice. The
 * setters only store their values, so the owner must call updateUI after them to change what is
 * shown. Two number ranges meet here: tags 0 to 2 for clicks and choices, and types 1 to 3 for
 * selecting a button.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "chatlists/VMGroupSettingItem.h"
#include "ui/Button.h"
#include "ui/TableCellView.h"
#include "ui/TextField.h"

// Who hears a row's choice (the exceptions window).
class VMGroupSettingCellViewDelegate {
public:
    virtual ~VMGroupSettingCellViewDelegate() = default;
    // The tag is that of the clicked button, 0 to 2, not the type 1 to 3.
    virtual void onNotificationTypeChanged(int64_t tag, const std::string& groupId) = 0;
};

// One group of the exceptions window: its name and three radio-like buttons
// (all messages, mentions, nothing), tagged 0, 1, 2; the selection shows the
// type tag + 1.
class VMGroupSettingCellView : public ui::TableCellView {
public:
    static constexpr const char* kIdentifier = "group_cell_view";
    // The window places its column heads with these two widths too, so heads and buttons move
    // together when a width changes.
    static constexpr double kNameWidth = 220;
    static constexpr double kColumnWidth = 130;

    static std::shared_ptr<VMGroupSettingCellView> create(const ui::Rect& frame);

    void updateUI();
    // 1 to 3; any other value leaves every button off.
    void updateButtonSelectType(int64_t type);
    void resetAllButtonState();
    void onNotifyTypeClicked(ui::Button& sender);

    const std::shared_ptr<VMGroupSettingItem>& groupItem() const { return m_groupItem; }
    void setGroupItem(std::shared_ptr<VMGroupSettingItem> item) { m_groupItem = std::move(item); }
    bool isChanged() const { return m_isChanged; }
    void setIsChanged(bool changed) { m_isChanged = changed; }
    int64_t selectType() const { return m_selectType; }
    void setSelectType(int64_t type) { m_selectType = type; }
    // Not retained.
    void setDelegate(std::weak_ptr<VMGroupSettingCellViewDelegate> delegate) { m_delegate = std::move(delegate); }

    const ui::TextFieldRef& nameField() const { return m_nameField; }
    const ui::ButtonRef& allMsgButton() const { return m_buttons[0]; }
    const ui::ButtonRef& mentionButton() const { return m_buttons[1]; }
    const ui::ButtonRef& nothingButton() const { return m_buttons[2]; }

protected:
    using ui::TableCellView::TableCellView;

private:
    void initSubviews();

    ui::TextFieldRef m_nameField;
    // Indexed by tag, so type 3 is the button at index 2.
    std::array<ui::ButtonRef, 3> m_buttons;
    std::shared_ptr<VMGroupSettingItem> m_groupItem;
    bool m_isChanged { false };
    // A tag, which updateUI reads only while m_isChanged is true; 0 is a real choice and does not
    // mean that none was made.
    int64_t m_selectType { 0 };
    // Locked at each click: once the delegate is gone, a click still moves the selection but
    // reports nothing.
    std::weak_ptr<VMGroupSettingCellViewDelegate> m_delegate;
};
