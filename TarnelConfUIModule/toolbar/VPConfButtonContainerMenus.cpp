// The menu of the non-video participants button and its closing on clicks
// elsewhere.
#include "core/MeetingManagers.h"
#include "toolbar/VPConfButtonContainer.h"

#include "audio/VMLiveStreamView.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMMenu.h"
#include "meetingwindow/VMMenuItem.h"
#include "toolbar/buttons/VMActiveTalkingButton.h"
#include "ui/BindAction.h"
#include "ui/Event.h"
#include "ui/Window.h"
#include "video/VPConfLayoutMgr.h"

namespace {

// Builds, places and closes the pop-up menu of the button that counts participants without video.
// A click replaces any earlier menu with a new one, held in m_noVideoUserMenu for as long as it is
// open. Choosing an item, a request from the menu itself and a mouse press elsewhere all end in
// closeMenu, which clears that member. Mouse presses also close the live-stream mark's menu.
constexpr long kShowNoVideoUsersItemTag = 1008;
constexpr long kManageParticipantsItemTag = 1009;
constexpr double kNoVideoMenuWidth = 215;

} // namespace

void VPConfButtonContainer::onClickNoVideoUserCount()
{
    // The old menu is closed before the member is overwritten; otherwise it would lose the
    // reference through which it gets closed.
    closeMenu();
    m_noVideoUserMenu = getNoVideoUserMenu();
    auto button = noVideoUserButton();
    if (!m_noVideoUserMenu || !button || button->isHidden())
        return;
    auto layout = managers::layoutMgr();
    const ui::Rect rect = layout ? layout->getRectInScreenForView(button.get()) : ui::Rect();
    auto window = getCurrentWindow();
    // Centres a menu 215 wide on the button: a button 225 wide shifts the left edge by 5, one 175
    // wide by -20.
    m_noVideoUserMenu->popUpMenuWithFrame(ui::Rect(rect.origin.x + (rect.size.width - kNoVideoMenuWidth) / 2, rect.origin.y - 1,
                                                   rect.size.width, rect.size.height),
                                          window ? window->screen() : nullptr);
}

std::shared_ptr<VMMenu> VPConfButtonContainer::getNoVideoUserMenu()
{
    auto menu = VMMenu::create();
    auto owner = self<VPConfButtonContainer>();
    auto addItem = [&](const char* title, long tag) {
        auto item = VMMenuItem::initWithTitle(title);
        item->setTag(tag);
        ui::bindAction(item, owner, &VPConfButtonContainer::onMenuAction, "onMenuAction:");
        menu->addItem(item);
    };
    addItem("Show Non-Video Participants", kShowNoVideoUsersItemTag);
    VPConfHelper* helper = VPConfHelper::sharedConfHelper();
    // Only the host and co-hosts get the second item, so the menu is rebuilt on each click to
    // follow a change of role.
    if (helper && (helper->amIHost() || helper->amICoHost()))
        addItem("Manage Participants", kManageParticipantsItemTag);
    menu->setMenuDelegate(std::static_pointer_cast<VMMenuDelegate>(owner));
    return menu;
}

void VPConfButtonContainer::onMenuAction(const ui::Button& sender)
{
    if (sender.tag() == kManageParticipantsItemTag) {
        if (auto main = managers::mainUIMgr())
            main->openParticipantPanel();
    } else if (sender.tag() == kShowNoVideoUsersItemTag) {
        if (auto uiMgr = managers::uiMgr())
            uiMgr->toggleNoVideoUsers();
    }
    closeMenu();
}

void VPConfButtonContainer::closeMenu()
{
    // The member is emptied before the menu closes, so a requestCloseMenu call raised by the
    // closing no longer matches and cannot start a second round. A call with no menu open does
    // nothing.
    auto menu = std::exchange(m_noVideoUserMenu, nullptr);
    if (!menu)
        return;
    menu->closeAllMenu();
    menu->setMenuDelegate(nullptr);
}

void VPConfButtonContainer::requestCloseMenu(VMMenu& menu)
{
    // Requests from a menu that has since been replaced are ignored.
    if (&menu == m_noVideoUserMenu.get())
        closeMenu();
}

void VPConfButtonContainer::receiveCGEvent(const ui::Event& event)
{
    const auto type = event.type();
    // Only button presses matter here; moves, releases and key events pass by.
    if (type != ui::EventType::LeftMouseDown && type != ui::EventType::RightMouseDown && type != ui::EventType::OtherMouseDown)
        return;
    // A press on the menu itself leaves it open so that the chosen item can still act.
    if (m_noVideoUserMenu && m_noVideoUserMenu->isShowing() && !m_noVideoUserMenu->isMouseOnMenu())
        closeMenu();
    auto live = liveStreamView();
    std::shared_ptr<VMMenu> liveMenu = live ? live->liveStreamMenu() : nullptr;
    if (liveMenu && liveMenu->isShowing() && !liveMenu->isMouseOnMenu())
        live->closeLiveSteamMenu();
}
