// The contact row's context menu and the block confirmation.
#include "chatlists/VMChatContactsNormalView.h"

#include "VCommonUI/VPBundleHelper.h"
#include "base/NotificationCenter.h"
#include "base/StringFormat.h"
#include "chatlists/VMChatAlertWindowController.h"
#include "core/PTManagers.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "mainwindow/VPMainWindowController.h"
#include "messaging/VMChatContactItemInfo.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VPFriend.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "ui/Window.h"

namespace {

constexpr const char* kContactMenuRemoved = "kIM_listContactsRemoved";

} // namespace

// A null result means no menu at all: there is no contact, it is still pending, or the row is the
// user's own. Items carry only a tag, and menuAction() decides by that tag alone, so a new item
// here needs a matching case there.
std::shared_ptr<ui::Menu> VMChatContactsNormalView::getMenu()
{
    if (!contact() || contact()->isPending() || isMyself())
        return nullptr;
    auto menu = ui::Menu::create();
    if (!contact()->isRobot()) {
        addMeetingItems(*menu);
        menu->addItem(ui::MenuItem::separatorItem());
        addListItems(*menu);
    }
    auto facade = ptmanagers::messengerAdapter();
    // Robots are ruled out before the adapter is asked. A missing adapter counts as "not
    // removable", so the delete item is left out rather than shown without effect.
    const bool removable = !contact()->isRobot() && facade && facade->canRemoveBuddy(contact()->JID());
    // One separator before Delete Contact, or in its place.
    menu->addItem(ui::MenuItem::separatorItem());
    if (removable)
        addMenuItem(*menu, "Delete Contact", kTagDelete);
    if (!isMeetingRoom())
        addMenuItem(*menu, isBlocked() ? "Unblock Contact" : "Block Contact", kTagBlock);
    return menu;
}

void VMChatContactsNormalView::addMeetingItems(ui::Menu& menu)
{
    VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
    // A non-zero call status replaces both start items with the single invite item. Without a
    // helper the state is taken as "no call", and the two start items are offered.
    if (app && app->getCallStatus() != 0) {
        addMenuItem(menu, "Invite to Meeting", kTagInviteToMeeting);
        return;
    }
    addMenuItem(menu, "Start a meeting with video", kTagStartWithVideo);
    addMenuItem(menu, "Start a meeting without video", kTagStartWithoutVideo);
}

void VMChatContactsNormalView::addListItems(ui::Menu& menu)
{
    auto facade = ptmanagers::messengerAdapter();
    const auto& jid = contact()->JID();
    // Without an adapter this is false, so the menu offers "Add to Favorites"; menuAction() then
    // finds no adapter either and returns without changing anything.
    const bool favorite = facade && facade->isFavoriteBuddy(jid);
    addMenuItem(menu, favorite ? "Remove from Favorites" : "Add to Favorites", favorite ? kTagRemoveFavorite : kTagAddFavorite);
    VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
    // The auto answer item depends on the application's auto response setting, not on the contact.
    // When that setting is off or the helper is missing, the menu ends with the favorites item.
    if (!app || !app->isAutoResponseON())
        return;
    const bool autoAnswer = facade && facade->isAutoAcceptBuddy(jid);
    addMenuItem(menu, autoAnswer ? "Remove from Auto Answer Group" : "Add to Auto Answer Group",
                autoAnswer ? kTagRemoveAutoAnswer : kTagAddAutoAnswer);
}

void VMChatContactsNormalView::addMenuItem(ui::Menu& menu, const char* title, long tag)
{
    // The handler holds the row weakly, so it does not itself keep the row alive while the menu
    // exists. If the row is gone when the item is chosen, lock() gives null and nothing happens.
    std::weak_ptr<VMChatContactsNormalView> weak = self<VMChatContactsNormalView>();
    auto item = menu.addItemWithTitle(
        VPBundleHelper::localizedString(title),
        [weak](ui::MenuItem& chosen) {
            if (auto row = weak.lock())
                row->menuAction(chosen);
        },
        "menuAction:");
    item->setTag(tag);
    item->setTarget(self<VMChatContactsNormalView>());
}

void VMChatContactsNormalView::menuAction(const ui::MenuItem& item)
{
    // The contact is looked up again at the moment of choice, not remembered from when the menu
    // was built, so it may have gone in between.
    if (!contact())
        return;
    auto facade = ptmanagers::messengerAdapter();
    const auto& jid = contact()->JID();
    switch (item.tag()) {
    case kTagStartWithVideo:
    case kTagInviteToMeeting:
        meet(&item);
        break;
    case kTagStartWithoutVideo:
        if (auto main = ptmanagers::mainWindowController())
            main->startScreenShareWithFriend(m_itemInfo->friendInfo());
        break;
    case kTagRemoveFavorite:
    case kTagAddFavorite:
    case kTagRemoveAutoAnswer:
    case kTagAddAutoAnswer:
        // One check serves the four group changes, since each needs the adapter. The delete case
        // below does not, because it only posts a notification.
        if (!facade)
            return;
        if (item.tag() == kTagRemoveFavorite)
            facade->removeFromFavoriteGroup(jid);
        else if (item.tag() == kTagAddFavorite)
            facade->addToFavoriteGroup(jid);
        else if (item.tag() == kTagRemoveAutoAnswer)
            facade->removeFromAutoResponseGroup(jid);
        else
            facade->addToAutoResponseGroup(jid);
        break;
    case kTagDelete:
        // The row removes nothing itself; it announces the JID and leaves the removal to
        // observers. A contact without a JID is announced with an empty value.
        base::NotificationCenter::defaultCenter()->post(kContactMenuRemoved, jid ? base::Value(*jid) : base::Value());
        break;
    case kTagBlock:
        // Both menu titles share one tag, so the blocked state is read again here and decides the
        // direction, whatever the title said. Unblocking takes effect at once, while blocking
        // first asks for confirmation.
        if (isBlocked()) {
            if (facade)
                facade->unblockContacts({ jid.value_or("") });
        } else {
            askToBlock();
        }
        break;
    default:
        break;
    }
}

// Only prepares and shows the question; the blocking itself happens in onAlertConfirmed(). The
// alert is a shared instance that may hold another question's values, so type, delegate and both
// texts are set before updateUI().
void VMChatContactsNormalView::askToBlock()
{
    VMChatAlertWindowController* alert = VMChatAlertWindowController::sharedAlert();
    if (!alert)
        return;
    const std::string name = contact()->friendName().value_or("");
    alert->setAlertType(VMChatAlertWindowController::kBlockContact);
    alert->setDelegate(this);
    alert->setTitle(base::stringWithFormat(VPBundleHelper::localizedString("Are you sure you want to block %@?"), { name }));
    alert->setContent(base::stringWithFormat(
        VPBundleHelper::localizedString("%@ will be blocked in your contacts and will not be able to contact you."), { name }));
    alert->updateUI();
    ui::WindowRef window = this->window();
    // A sheet needs a window to hang from, so a row that is in no window shows no question.
    if (window && alert->window())
        window->beginSheet(alert->window());
}

void VMChatContactsNormalView::onAlertConfirmed(const base::Object* sender)
{
    VMChatAlertWindowController* alert = VMChatAlertWindowController::sharedAlert();
    auto facade = ptmanagers::messengerAdapter();
    // The null test on the alert must come before the comparison, since a null sender would equal
    // a null alert. Another sender, a lost contact or a missing adapter ends the call with nobody
    // blocked.
    if (!alert || sender != alert || !contact() || !facade)
        return;
    facade->blockContacts({ contact()->JID().value_or("") });
}
