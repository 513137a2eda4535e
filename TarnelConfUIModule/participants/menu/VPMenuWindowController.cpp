// The participant menu of the video tiles: when it may open, the delayed
// show, the two kinds of menu, and closing it.
#include "participants/VPMenuWindowController.h"

#include "breakout/VMBreakoutSessionMgr.h"
#include "business/IQorUser.h"
#include "core/MeetingManagers.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "ui/Event.h"
#include "ui/Window.h"
#include "ui/WindowConstants.h"

namespace {

// Presses of any button and releases of the right and other buttons
// (left, right and other down; right and other up).
bool tmClosesMenuOnOutsideClick(const ui::Event& event)
{
    switch (static_cast<uint32_t>(event.type())) {
    case 1:
    case 3:
    case 4:
    case 25:
    case 26:
        return true;
    // Every other event type, the left button's release included, leaves the menu open.
    default:
        return false;
    }
}

} // namespace

// The static is built on the first call, and the function passed to it makes the controller. Every
// caller shares this one slot.
base::Singleton<VPMenuWindowController>& VPMenuWindowController::sharedSlot()
{
    static base::Singleton<VPMenuWindowController> shared([] { return VPMenuWindowController::create(); });
    return shared;
}

VPMenuWindowController* VPMenuWindowController::sharedMenuWindowController() { return sharedSlot().get(); }

std::shared_ptr<VPMenuWindowController> VPMenuWindowController::create()
{
    return std::shared_ptr<VPMenuWindowController>(new VPMenuWindowController());
}

// The delayed show captures a raw this, so it must be cancelled before the object goes away.
VPMenuWindowController::~VPMenuWindowController()
{
    m_pending.cancelAll();
    if (m_userMenu)
        m_userMenu->closeAllMenu();
}

// Each new request replaces the one still waiting. Two requests within kShowDelay open one menu,
// at the second point.
void VPMenuWindowController::postMenuEvent(ui::Point screenPoint)
{
    m_pending.cancelAll();
    m_pending.afterDelay(kShowDelay, [this, screenPoint] { showControlMenu(screenPoint); });
}

// Covers both stages: a menu still waiting for its delay and one already open.
void VPMenuWindowController::cancelMenuEvent()
{
    m_pending.cancelAll();
    closeMenu();
}

// Ids are compared through the conference helper's isSameUser and not with a plain equality test.
// Without the helper the answer is false, even if a menu is showing.
bool VPMenuWindowController::isMenuOpeningForUser(uint32_t userId) const
{
    auto* conf = VPConfHelper::sharedConfHelper();
    return m_userMenu && m_userMenu->isShowing() && conf && conf->isSameUser(userId, static_cast<uint32_t>(m_userId));
}

void VPMenuWindowController::receiveCGEvent(const ui::Event& event)
{
    if (!m_userMenu || !m_userMenu->isShowing() || m_userMenu->isMouseOnMenu() || !tmClosesMenuOnOutsideClick(event))
        return;
    // Closing comes first, so isMenuOpeningForUser already answers false when the video is updated
    // below. m_userId survives the close and still names the right user.
    cancelMenuEvent();
    if (auto ui = managers::uiMgr())
        ui->updateVideoWithId(static_cast<uint32_t>(m_userId), kOverlayUpdateType);
}

// A request from a menu that has since been replaced is ignored, so it cannot close its successor.
// After closeMenu the member is null, and a repeated request does nothing either.
void VPMenuWindowController::requestCloseMenu(VMMenu& menu)
{
    if (&menu != m_userMenu.get())
        return;
    cancelMenuEvent();
}

// The quick start window rules the menu out whatever else holds, and so does a missing conference
// helper. After that one reason is enough: a lone view-only user gets the menu, while a lone
// ordinary user needs floating video, wall view or the wall shown while sharing.
bool VPMenuWindowController::canShowMenu() const
{
    auto main = managers::mainUIMgr();
    if (main && main->isWindowShowQuickStart())
        return false;
    auto* conf = VPConfHelper::sharedConfHelper();
    if (!conf)
        return false;
    const int32_t users = conf->getUserCount();
    auto aux = managers::auxUIMgr();
    return conf->isFloatingVideoMode() || users >= 2 || (users >= 1 && conf->isViewOnly()) || (main && main->isWallViewMode())
        || (aux && aux->isInWallVideo4SendingSharing());
}

// Runs after the delay, so the conditions and the own role are read now and not when the menu was
// requested. A moderator gets the host menu only inside a breakout session.
void VPMenuWindowController::showControlMenu(ui::Point screenPoint)
{
    auto* users = VMUserHelper::sharedHelper();
    IQorUser* mySelf = users ? users->getMySelf() : nullptr;
    if (!canShowMenu() || !mySelf)
        return;
    auto bo = managers::BOMgr();
    const bool moderator = bo && bo->isBOSession() && bo->isBOModerator();
    // The old menu is closed and loses its delegate before m_userMenu is overwritten.
    closeMenu();
    // The conditional applies to the whole chain of role tests: any one of them selects the host
    // menu.
    m_userMenu = mySelf->IsHost() || mySelf->IsCoHost() || moderator ? getHostMenu() : getAttendeeMenu();
    if (m_userMenu && !m_userMenu->itemArray().empty())
        m_userMenu->popUpMenuAtLocation(screenPoint);
}

// A new menu for the chosen participant, or null when either user is missing.
VMMenuRef VPMenuWindowController::newMenu(IQorUser*& mySelf, IQorUser*& user)
{
    auto* users = VMUserHelper::sharedHelper();
    // Both references are written before the check, so the callers may use them only when a menu
    // comes back.
    user = users ? users->getQorUserById(static_cast<uint32_t>(m_userId)) : nullptr;
    mySelf = users ? users->getMySelf() : nullptr;
    if (!user || !mySelf)
        return nullptr;
    auto menu = VMMenu::create();
    // As in AppKit, a non-activating panel can show without making the application active.
    if (auto window = menu->window())
        window->setStyleMask(ui::WindowStyle::NonactivatingPanel);
    return menu;
}

// Each builder checks its own conditions, so this method mainly fixes the order of the items. A
// user on hold gets just the remove and hold items. Without the conference helper the user is
// treated as not on hold.
VMMenuRef VPMenuWindowController::getHostMenu()
{
    IQorUser* mySelf = nullptr;
    IQorUser* user = nullptr;
    auto menu = newMenu(mySelf, user);
    if (!menu)
        return nullptr;
    auto* conf = VPConfHelper::sharedConfHelper();
    if (conf && conf->isUserOnHoldById(static_cast<uint32_t>(m_userId))) {
        addExpelItemToMenu(menu, *mySelf, *user);
        addSilentModeItemToMenu(menu, *mySelf, *user);
    } else {
        addMuteItemToMenu(menu, *mySelf, *user);
        addDisableTalkItemToMenu(menu, *mySelf, *user);
        // The builder reports whether it added anything, so a separator never follows an item that
        // was left out.
        if (addVideoItemToMenu(menu, *mySelf, *user))
            menu->addItem(VMMenuItem::separatorItem());
        if (addChatItemToMenu(menu, *mySelf, *user))
            menu->addItem(VMMenuItem::separatorItem());
        addLockVideoItemToMenu(menu, *mySelf, *user);
        addLockVideoItemFor2ndSrcToMenu(menu, *mySelf, *user);
        const int32_t count = conf ? conf->getUserCount() : 0;
        const bool webinar = conf && conf->isWebinar();
        // With two users a webinar offers the spotlight and an ordinary meeting does not; the
        // meeting needs three. Without the conference helper the count is 0 and the item is left
        // out.
        if ((webinar && count > 1) || (!webinar && count >= 3))
            addSpotlightVideoItemToMenu(menu, *mySelf, *user);
        addMakeHostItemToMenu(menu, *mySelf, *user);
        addMakeCoHostItemToMenu(menu, *mySelf, *user);
        addMakeAttendeeItemToMenu(menu, *mySelf, *user);
        addRecordItemToMenu(menu, *mySelf, *user);
        addExpelItemToMenu(menu, *mySelf, *user);
        addRenameItemToMenu(menu, *mySelf, *user);
        addSilentModeItemToMenu(menu, *mySelf, *user);
        addNoVideoUserMenuItemToMenu(menu, *mySelf, *user);
        addShowOrHideMyVideoItemToMenu(menu, *mySelf, *user);
        addRemoteCameraControlItemToMenu(menu, *mySelf, *user);
        addCCEditItemToMenu(menu, *mySelf, *user);
    }
    // Ties the menu's delegate calls to this controller until closeMenu clears the link.
    menu->setMenuDelegate(std::static_pointer_cast<VMMenuDelegate>(self<VPMenuWindowController>()));
    return menu;
}

// Stricter than the host menu: for a user on hold there is no menu at all, and the video item is
// offered on the own user alone.
VMMenuRef VPMenuWindowController::getAttendeeMenu()
{
    IQorUser* mySelf = nullptr;
    IQorUser* user = nullptr;
    auto menu = newMenu(mySelf, user);
    if (!menu)
        return nullptr;
    auto* conf = VPConfHelper::sharedConfHelper();
    if (conf && conf->isUserOnHoldById(static_cast<uint32_t>(m_userId)))
        return nullptr;
    if (conf && conf->isMyUserID(static_cast<uint32_t>(m_userId)))
        addVideoItemToMenu(menu, *mySelf, *user);
    addMuteItemToMenu(menu, *mySelf, *user);
    addChatItemToMenu(menu, *mySelf, *user);
    addLockVideoItemToMenu(menu, *mySelf, *user);
    addLockVideoItemFor2ndSrcToMenu(menu, *mySelf, *user);
    addRenameItemToMenu(menu, *mySelf, *user);
    addNoVideoUserMenuItemToMenu(menu, *mySelf, *user);
    addShowOrHideMyVideoItemToMenu(menu, *mySelf, *user);
    addRemoteCameraControlItemToMenu(menu, *mySelf, *user);
    menu->setMenuDelegate(std::static_pointer_cast<VMMenuDelegate>(self<VPMenuWindowController>()));
    return menu;
}

void VPMenuWindowController::closeMenu()
{
    // The member is emptied before the menu closes. Should closing call back into
    // requestCloseMenu, the comparison there fails and the close is not entered twice. The local
    // reference keeps the menu alive until its delegate is cleared.
    if (auto menu = std::exchange(m_userMenu, nullptr)) {
        menu->closeAllMenu();
        menu->setMenuDelegate(nullptr);
    }
}

// The waiting show is cancelled as well, otherwise a menu could still open after the cleanup.
void VPMenuWindowController::cleanUp()
{
    m_pending.cancelAll();
    closeMenu();
}
