// Showing the message menu: from the list's hover buttons, and as the lists'
// right-click menu.
#include "chatview/VMChatViewController.h"

#include "VCommonUI/VMFileActionButton.h"
#include "VCommonUI/VMUtil.h"
#include "base/Value.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/hover/VMChatMoreButton.h"
#include "chatview/menus/MenuItems.h"
#include "chatview/pane/PaneText.h"
#include "ui/Application.h"
#include "ui/BindAction.h"
#include "ui/Event.h"
#include "ui/View.h"

// Builds one menu object that both ways of opening share. The hover buttons go through
// updateTextViewMenuWithInfo, which rebuilds the items for the selected message, and then through
// showMoreMenuForButton, which opens the menu at the button. A right click arrives at menuForEvent
// instead, which stamps the items with the clicked list and hands back the same menu without
// rebuilding it. setUpMessageMenu has to run first, since the other paths rely on m_chatMenu.
void VMChatViewController::setUpMessageMenu()
{
    m_chatMenu = ui::Menu::create();
    m_copyItem = ui::MenuItem::create(chat_pane::text("Copy"));
    m_copyItem->setTag(chat_menus::kCopyTag);
    ui::bindAction(m_copyItem, self<VMChatViewController>(), &VMChatViewController::onMenuCopy, "copy:");
    m_chatMenu->addItem(m_copyItem);
    // The pane answers the lists' right-click menu.
    for (const auto& list : { m_textView, m_historyTextView })
        if (list)
            list->setDelegate(asDelegate<VMChatInputTextViewDelegate>());
}

void VMChatViewController::showTextMoreMenuInfo(VMChatMessagesTextView& list)
{
    updateTextViewMenuWithInfo({ { "textView", base::Value(list.self<VMChatMessagesTextView>()) }, { "showShare", false } });
    showMoreMenuForButton(list.moreButton().get());
}

void VMChatViewController::showImageMoreMenuInfo(VMChatMessagesTextView& list)
{
    updateTextViewMenuWithInfo({ { "textView", base::Value(list.self<VMChatMessagesTextView>()) }, { "showShare", false } });
    showMoreMenuForButton(list.imageMoreButton().get());
}

void VMChatViewController::showMoreMenuForButton(const ui::View* button)
{
    if (!m_chatMenu)
        return;
    // Converting to a null view gives window coordinates; without a button the rectangle is zero
    // and the location becomes (0, -5).
    const ui::Rect frame = button ? button->convertRectToView(button->bounds(), nullptr) : ui::Rect();
    // A button at (200, 300) in the window opens the menu at (200, 295).
    const ui::Point location { frame.origin.x, frame.origin.y - 5 };
    ui::Application* app = ui::Application::sharedApplication();
    if (auto event = VMUtil::vmEventWithEvent(app ? app->currentEvent() : nullptr, location)) {
        ui::Menu::popUpContextMenu(m_chatMenu, *event, button);
        return;
    }
    // No event is being handled (the menu was asked for from code): the menu
    // opens at the same place of the window.
    const ui::Point where = button ? button->convertPointFromView(location, nullptr) : location;
    // The location goes back from window to button coordinates because the menu is positioned
    // relative to the button here.
    m_chatMenu->popUpMenuPositioningItem(nullptr, where, button);
}

std::shared_ptr<ui::Menu> VMChatViewController::menuForEvent(ui::TextView& textView, std::shared_ptr<ui::Menu> proposed,
                                                             const ui::Event& /*event*/, uint64_t /*charIndex*/)
{
    const bool live = m_textView && &textView == m_textView.get();
    const bool history = m_historyTextView && &textView == m_historyTextView.get();
    if (!live && !history)
        return proposed;
    // onMenuCopy reads this mark to know which list to copy from.
    if (m_chatMenu)
        chat_menus::markItemsForList(*m_chatMenu, live);
    return m_chatMenu;
}
