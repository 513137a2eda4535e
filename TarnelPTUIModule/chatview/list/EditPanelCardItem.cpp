// The edit panel over an editable item of an app card: laid at the card
// cell's edit rectangle while the card is in view, again whenever the list's
// frame changes.
#include <memory>
#include <string>

#include "base/Object.h"
#include "chatlists/VMChatEditMessageViewController.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/cards/VMPTCommonAppCell.h"
#include "ui/View.h"

void VMChatMessagesTextView::beginCardItemEdit(const EditItemInfo& info)
{
    m_editFrameObservation.cancelAll();
    // The frame notice names its view as an object.
    m_editFrameObservation.observe(ui::kViewFrameDidChangeNotification, static_cast<const base::Object*>(this),
                                   [this](const base::Notification& notification) { frameDidChange(notification); });
    m_editView->setEvent(info.event);
    m_editView->setEventID(info.eventID);
    if (info.attString)
        m_editView->replaceAttString(info.attString);
    updateCellEditViewLocation();
}

void VMChatMessagesTextView::updateCellEditViewLocation()
{
    if (!m_isEditCell || !m_editView || !m_editingMessageID || m_editingMessageID->empty())
        return;
    const std::string& editing = *m_editingMessageID;
    enumerateCellsOfKind<VMPTCommonAppCell>(
        currentVisibleCharRange(), [&](const std::shared_ptr<VMPTCommonAppCell>& card, base::Range at) {
            if (!card->messageID() || *card->messageID() != editing)
                return true;
            const ui::Point anchor = rectForCharacterIndex(at.location).origin;
            auto view = m_editView->view();
            view->setFrame(ui::rectOffset(card->editRect(), anchor.x, anchor.y));
            view->setHidden(false);
            return false;
        });
}

void VMChatMessagesTextView::frameDidChange(const base::Notification& /*notification*/)
{
    if (m_isEditCell)
        updateCellEditViewLocation();
}
