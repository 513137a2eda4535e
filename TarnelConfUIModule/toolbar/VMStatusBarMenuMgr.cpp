#include "toolbar/VMStatusBarMenuMgr.h"

#include <utility>

#include "VCommonUI/VPBundleHelper.h"

std::shared_ptr<VMStatusBarMenuMgr> VMStatusBarMenuMgr::create()
{
    return std::shared_ptr<VMStatusBarMenuMgr>(new VMStatusBarMenuMgr());
}

VMStatusBarMenuMgr::~VMStatusBarMenuMgr() { removeStatusMenu(); }

void VMStatusBarMenuMgr::addStatusMenu()
{
    auto* bar = ui::StatusBar::systemStatusBar();
    if (m_statusItem || !bar)
        return;
    m_statusItem = bar->statusItemWithLength(ui::StatusItem::kSquareLength);
    m_statusItem->setImage(VPBundleHelper::getImageByName("vela"));
}

void VMStatusBarMenuMgr::removeStatusMenu()
{
    auto item = std::exchange(m_statusItem, nullptr);
    if (item)
        if (auto* bar = ui::StatusBar::systemStatusBar())
            bar->removeStatusItem(item.get());
}
