/*
 * Shows one group as a name with three radio buttons and reports clicks. create builds the
 * subviews once; the owner then sets the item, the changed flag, the chosen tag and the delegate,
 * and calls updateUI, which works out the button to switch on. A click goes to the delegate as a
 * tag and a group id, while the cell's own changed flag and chosen tag stay as they were until the
 * owner sets them again.
 */
#include "emoji/groupsetting/VMGroupSettingCellView.h"

#include "settings/VMNotificationSettingHelper.h"
#include "emoji/groupsetting/NotifySettings.h"
#include "ui/BindAction.h"
#include "ui/Font.h"

std::shared_ptr<VMGroupSettingCellView> VMGroupSettingCellView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMGroupSettingCellView> cell(new VMGroupSettingCellView(frame));
    cell->setIdentifier(kIdentifier);
    cell->initSubviews();
    return cell;
}

void VMGroupSettingCellView::initSubviews()
{
    const double height = bounds().size.height;
    m_nameField = ui::TextField::labelWithString("");
    m_nameField->setFrame(ui::Rect(20, (height - 18) / 2, kNameWidth - 30, 18));
    m_nameField->setFont(ui::Font::systemFontOfSize(13));
    m_nameField->setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
    addSubview(m_nameField);
    setTextField(m_nameField);
    auto me = self<VMGroupSettingCellView>();
    for (long tag = 0; tag < 3; ++tag) {
        auto button = ui::Button::radioButtonWithTitle("");
        // The button is centred in its column: for tag 1, x is 220 + 130 + (130 - 18) / 2 = 406.
        button->setFrame(ui::Rect(kNameWidth + tag * kColumnWidth + (kColumnWidth - 18) / 2, (height - 18) / 2, 18, 18));
        button->setTag(tag);
        ui::bindAction(button, me, &VMGroupSettingCellView::onNotifyTypeClicked, "onNotifyTypeClicked:");
        addSubview(button);
        m_buttons[static_cast<size_t>(tag)] = button;
    }
}

void VMGroupSettingCellView::updateUI()
{
    if (!m_groupItem)
        return;
    m_nameField->setStringValue(m_groupItem->groupName());
    // An unsaved choice wins over the stored rule. It is held as a tag from 0, but buttons are
    // selected by a type from 1, hence the + 1.
    if (m_isChanged) {
        updateButtonSelectType(m_selectType + 1);
        return;
    }
    auto helper = group_setting::notifySettingHelper();
    const int64_t stored = helper ? helper->getGroupNotifySettingType(m_groupItem->groupId()) : 0;
    // A stored 0 falls back to the general level, which counts from 0: level 2 becomes type 3, the
    // third button. Without a helper the sum is 0 + 1, the first button.
    updateButtonSelectType(stored != 0 ? stored : (helper ? helper->getReceiveNotifyMessagesType() : 0) + 1);
}

void VMGroupSettingCellView::updateButtonSelectType(int64_t type)
{
    resetAllButtonState();
    if (type >= 1 && type <= 3)
        m_buttons[static_cast<size_t>(type - 1)]->setState(ui::ControlState::On);
}

void VMGroupSettingCellView::resetAllButtonState()
{
    for (const auto& button : m_buttons)
        button->setState(ui::ControlState::Off);
}

void VMGroupSettingCellView::onNotifyTypeClicked(ui::Button& sender)
{
    resetAllButtonState();
    sender.setState(ui::ControlState::On);
    auto delegate = m_delegate.lock();
    if (delegate && m_groupItem)
        delegate->onNotificationTypeChanged(sender.tag(), m_groupItem->groupId());
}
