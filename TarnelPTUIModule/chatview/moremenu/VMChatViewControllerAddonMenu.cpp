// The overflow menu of an app card in the live list: the actions an app
// integration card lists after its own button, or the buttons an app card
// does not show itself. Its items carry out their action.
#include "chatview/VMChatViewController.h"

#include "VCommonUI/VMPTAppIntegrationCell.h"
#include "VCommonUI/VMUtil.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/cards/VMCommonAppData.h"
#include "chatview/cards/VMCommonAppItems.h"
#include "chatview/cards/VMPTCommonAppCell.h"
#include "chatview/pane/PaneText.h"
#include "ui/Application.h"
#include "ui/BindAction.h"
#include "ui/Event.h"
#include "ui/Window.h"

namespace addon_menus {

base::Dictionary actionInfo(const std::string& command, const std::string& jid)
{
    return { { "string", base::Value(command) }, { "jid", base::Value(jid) } };
}

} // namespace addon_menus

ui::MenuItemRef VMChatViewController::addonMenuItem(const std::string& title,
                                                    const std::optional<base::Dictionary>& action)
{
    auto item = ui::MenuItem::create(title);
    item->setKeyEquivalent("");
    ui::bindAction(item, self<VMChatViewController>(), &VMChatViewController::onAddonMenuClicked, "onAddonMenuClicked:");
    if (action)
        item->setRepresentedObject(base::Value(*action));
    return item;
}

void VMChatViewController::showAddonMenuInCell(const std::shared_ptr<VMPTBaseTextAttachmentCell>& cell)
{
    if (!cell || !m_textView)
        return;
    bool listed = false;
    m_textView->enumerateCellsInRange({ 0, m_textView->textStorage()->length() },
                                      [&](const std::shared_ptr<ui::TextAttachmentCell>& shown, base::Range) {
                                          listed = shown == cell;
                                          return !listed;
                                      });
    if (!listed)
        return;
    auto menu = ui::Menu::create();
    if (auto integration = std::dynamic_pointer_cast<VMPTAppIntegrationCell>(cell)) {
        // The first action is the card's own button.
        const base::Array actions = integration->actionArray().value_or(base::Array());
        for (size_t i = 1; i < actions.size(); ++i) {
            const base::Dictionary* entry = actions[i].dictionary();
            const std::string title = entry ? (*entry)["title"].stringValue() : std::string();
            const std::string action = entry ? (*entry)["action"].stringValue() : std::string();
            if (!title.empty() && !action.empty())
                menu->addItem(addonMenuItem(title, addon_menus::actionInfo(action, integration->jid().value_or(""))));
        }
        popUpAddonMenu(menu, false);
    } else if (auto card = std::dynamic_pointer_cast<VMPTCommonAppCell>(cell)) {
        const std::string jid = card->jid().value_or("");
        for (const auto& block : card->data() ? card->data()->bodyItems() : std::vector<VMCommonAppData::BodyItem>()) {
            const auto* buttons = std::get_if<VMCommonAppData::Actions>(&block);
            // "limited" buttons show on the card, the last of them being More:
            // the menu lists that one's and the following ones.
            if (!buttons || buttons->limited < 1)
                continue;
            for (size_t i = size_t(buttons->limited) - 1; i < buttons->array.size(); ++i) {
                const auto& button = buttons->array[i];
                const std::string event = button->event().value_or("");
                menu->addItem(addonMenuItem(button->text().value_or(""),
                                            event.empty() || jid.empty()
                                                ? std::nullopt
                                                : std::optional(addon_menus::actionInfo(event, jid))));
            }
        }
        popUpAddonMenu(menu, true);
    }
}

// At the pointer: a card's menu as a context menu of the current event, an
// integration card's without a preselected item.
void VMChatViewController::popUpAddonMenu(const ui::MenuRef& menu, bool asContextMenu)
{
    const ui::ViewRef paneView = view();
    const ui::WindowRef window = paneView ? paneView->window() : nullptr;
    if (menu->numberOfItems() == 0 || !window)
        return;
    const ui::Point pointer = window->mouseLocationOutsideOfEventStream();
    ui::Application* app = ui::Application::sharedApplication();
    if (asContextMenu) {
        if (auto event = VMUtil::vmEventWithEvent(app ? app->currentEvent() : nullptr, pointer)) {
            ui::Menu::popUpContextMenu(menu, *event, paneView.get());
            return;
        }
    }
    // No event is being handled (the menu was asked for from code): the same place.
    menu->popUpMenuPositioningItem(nullptr, paneView->convertPointFromView(pointer, nullptr), paneView.get());
}

void VMChatViewController::onAddonMenuClicked(ui::MenuItem& item)
{
    if (const base::Dictionary* info = item.representedObject().dictionary())
        sendAddonActionWithInfo(*info);
}
