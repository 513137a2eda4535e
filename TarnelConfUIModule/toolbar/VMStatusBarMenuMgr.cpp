/*
 * Puts an icon into the system status bar and pops up a menu on each click, chosen by whether the
 * meeting is ready. The click arrives through the item's button, and a choice in the menu arrives
 * at one common action with a tag naming the command. The item is owned here, while the open menu
 * is held weakly beside a showing flag, so that it can be cancelled from outside while the click
 * is still being handled. Cleaning up closes the menu before it removes the item.
 */
#include "toolbar/VMStatusBarMenuMgr.h"

#include <utility>

#include "VCommonUI/VPBundleHelper.h"
#include "core/MeetingManagers.h"
#include "core/VPConfUIMgr.h"
#include "ui/Application.h"
#include "ui/BindAction.h"
#include "ui/Image.h"
#include "ui/Menu.h"
#include "video/VPConfImageHelper.h"

std::shared_ptr<VMStatusBarMenuMgr> VMStatusBarMenuMgr::create()
{
    // The constructor is protected, so std::make_shared cannot reach it.
    return std::shared_ptr<VMStatusBarMenuMgr>(new VMStatusBarMenuMgr());
}

VMStatusBarMenuMgr::~VMStatusBarMenuMgr() { removeStatusMenu(); }

// Before the system's 10.10 the image and action go on the item itself, from
// then on on its button; the item of the status bar here keeps both on its
// button either way, so one path serves both.
void VMStatusBarMenuMgr::addStatusMenu()
{
    auto* bar = ui::StatusBar::systemStatusBar();
    if (!bar)
        return;
    m_statusItem = bar->statusItemWithLength(ui::StatusItem::kVariableLength);
    auto image = VPConfImageHelper::getConfImage("menu_tray");
    if (image)
        image->setTemplate(true);
    m_statusItem->setImage(image);
    m_statusItem->setHighlightMode(true);
    ui::bindAction(m_statusItem->button(), self<VMStatusBarMenuMgr>(), &VMStatusBarMenuMgr::onStatusItemAction,
                   "onStatusItemAction:");
}

void VMStatusBarMenuMgr::removeStatusMenu()
{
    // The member is emptied first, so a repeated call, such as the destructor's after cleanUp,
    // finds nothing and returns.
    auto item = std::exchange(m_statusItem, nullptr);
    if (!item)
        return;
    // The target and action are cleared before the item leaves the bar, so the item no longer
    // refers to this object.
    item->setTarget(nullptr);
    item->setAction(nullptr);
    if (auto* bar = ui::StatusBar::systemStatusBar())
        bar->removeStatusItem(item.get());
}

void VMStatusBarMenuMgr::closeMenu()
{
    // A strong reference for the duration of the call, as the member is only weak.
    auto menu = statusMenu();
    if (!m_isMenuShowing || !menu)
        return;
    menu->cancelTracking();
    m_isMenuShowing = false;
    m_statusMenu.reset();
}

void VMStatusBarMenuMgr::cleanUp()
{
    closeMenu();
    removeStatusMenu();
}

void VMStatusBarMenuMgr::onStatusItemAction()
{
    // Popping up returns after the menu has closed, and a command chosen meanwhile may drop the
    // last outside reference; the members are still written afterwards.
    auto keepAlive = self<VMStatusBarMenuMgr>();
    auto menu = getStatusMenu();
    if (!menu || !m_statusItem)
        return;
    // Both are set before the menu pops up, because closeMenu may be called while it is open and
    // relies on them.
    m_statusMenu = menu;
    m_isMenuShowing = true;
    auto item = m_statusItem; // a chosen command may take the item away
    item->popUpStatusItemMenu(menu);
    m_isMenuShowing = false;
    m_statusMenu.reset();
}

ui::MenuRef VMStatusBarMenuMgr::getStatusMenu()
{
    auto uiMgr = managers::uiMgr();
    // Without a UI manager the pre-meeting menu is used.
    return uiMgr && uiMgr->isConfReady() ? getMenuForMeeting() : getMenuForPT();
}

void VMStatusBarMenuMgr::makeVelaActive()
{
    if (auto* application = ui::Application::sharedApplication())
        application->activateIgnoringOtherApps(true);
}

ui::MenuItemRef VMStatusBarMenuMgr::makeItem(const std::string& title, Tag tag)
{
    return makeItemWithText(VPBundleHelper::localizedString(title), tag);
}

ui::MenuItemRef VMStatusBarMenuMgr::makeItemWithText(std::string text, Tag tag)
{
    auto item = ui::MenuItem::create(std::move(text));
    item->setTag(tag);
    ui::bindAction(item, self<VMStatusBarMenuMgr>(), &VMStatusBarMenuMgr::onMenuAction, "onMenuAction:");
    return item;
}
