// The side panel's manage menu: close, minimise or expand, and pop out.
#include "meetingwindow/sidepanel/VMSidePanelViewController.h"

#include "VCommonUI/VPBundleHelper.h"
#include "core/MeetingManagers.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMSidePanelMgr.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarView.h"
#include "ui/Image.h"
#include "ui/MenuItem.h"
#include "video/VPConfImageHelper.h"

namespace {

// The arrow button's rectangle is lowered by this much for the menu.
constexpr double kManageMenuDrop = 5;

// Marks the image as a template, so that the menu draws it in its own text colour. An image that
// isn't found comes back as null.
ui::ImageRef sidePanelMenuImage(std::string_view name)
{
    auto image = VPConfImageHelper::getConfImage(name);
    if (image)
        image->setTemplate(true);
    return image;
}

} // namespace

// The menu is built anew for each opening, so its items follow the number of sections and the
// collapsed state at that moment.
ui::MenuRef VMSidePanelViewController::getManagePanelMenuWithTag(long tag)
{
    auto menu = ui::Menu::create();
    // The controller holds the menu while it is up, so a strong pointer in the items' actions
    // would form a cycle.
    std::weak_ptr<VMSidePanelViewController> weak = self<VMSidePanelViewController>();
    const auto add = [&](long itemTag, const char* title, const char* image) {
        auto item = ui::MenuItem::create(VPBundleHelper::localizedString(title), [weak](ui::MenuItem& chosen) {
            if (auto alive = weak.lock())
                alive->onMenuAction(chosen);
        }, "onMenuAction:");
        item->setTag(itemTag);
        item->setImage(sidePanelMenuImage(image));
        // The item's own tag says which action was chosen, so the section's tag travels as the
        // represented object. Close on the chat section, for example, carries 242 as its tag and
        // 241 as its object.
        item->setRepresentedObject(base::Value(static_cast<int64_t>(tag)));
        menu->addItem(item);
    };
    add(kCloseItemTag, "Close", "sidepanel_menu_close");
    // A lone section cannot be collapsed, so its menu has only Close and Pop Out. Expand and
    // Minimize share one tag because both lead to the same toggle.
    if (getSessionViewsCount() >= 2) {
        if (isSectionCollapsed(tag))
            add(kMinimizeItemTag, "Expand", "sidepanel_menu_expand");
        else
            add(kMinimizeItemTag, "Minimize", "sidepanel_menu_minimize");
    }
    add(kPopOutItemTag, "Pop Out", "sidepanel_menu_popout");
    return menu;
}

void VMSidePanelViewController::managePanelWithTag(long tag)
{
    auto section = sessionViewWithTag(tag);
    auto title = section ? section->getTitleView() : nullptr;
    if (!title)
        return;
    auto menu = getManagePanelMenuWithTag(tag);
    m_managePanelMenu = menu;
    ui::Rect place = title->getArrowButtonFrame();
    // Screen coordinates grow upwards, so subtracting lowers the menu: a button at y 300 puts it
    // at 295.
    place.origin.y -= kManageMenuDrop;
    m_isShowingManageMenu = true;
    // The pop-up call returns only once the menu is gone, and the chosen action may drop the panel
    // meanwhile. This reference keeps the members written afterwards valid.
    auto keepAlive = self<VMSidePanelViewController>();
    // With no view given, the origin is taken as a screen position, which is what
    // getArrowButtonFrame supplies.
    menu->popUpMenuPositioningItem(nullptr, place.origin, nullptr);
    m_isShowingManageMenu = false;
    m_managePanelMenu = nullptr;
}

void VMSidePanelViewController::onMenuAction(const ui::MenuItem& item)
{
    const base::Value& object = item.representedObject();
    // An item without a section's tag is ignored, whatever its action.
    if (!object.isNumber())
        return;
    const long tag = object.intValue();
    switch (item.tag()) {
    case kPopOutItemTag:
        popupSessionWindowWithTag(tag);
        break;
    case kMinimizeItemTag:
        expandCollapseSessionViewWithTag(tag);
        break;
    case kCloseItemTag:
        closeSessionViewWithTag(tag);
        break;
    default:
        break;
    }
}

void VMSidePanelViewController::closeSessionViewWithTag(long tag)
{
    // The section is not taken out here: the side panel manager is asked to do it, and the toolbar
    // button is refreshed after that. Either step is skipped if its object is missing.
    auto side = managers::sidePanelMgr();
    auto toolbar = managers::toolbarController();
    auto toolbarView = toolbar ? toolbar->toolbarView() : nullptr;
    if (tag == kChatTag) {
        if (side)
            side->removeChatView();
        if (toolbarView)
            toolbarView->updateChatButton();
    } else if (tag == kParticipantsTag) {
        if (side)
            side->removeParticipantView();
        if (toolbarView)
            toolbarView->updateParticipantButton();
    }
}

// The pop-out preference goes on first, so that opening the section again
// puts it in its own window.
void VMSidePanelViewController::popupSessionWindowWithTag(long tag)
{
    auto side = managers::sidePanelMgr();
    auto main = managers::mainUIMgr();
    if (tag == kChatTag) {
        if (side)
            side->setPopupChatWindowEnable(true);
        if (main) {
            main->closeChat();
            main->openChatWithChatId(VMSidePanelMgr::kKeepChatRecipient);
        }
    } else if (tag == kParticipantsTag) {
        if (side)
            side->setPopupParticipantWindowEnalbe(true);
        if (main) {
            // The same order as for the chat: preference, close, then open.
            main->closeParticipantPanel();
            main->openParticipantPanel();
        }
    }
}
