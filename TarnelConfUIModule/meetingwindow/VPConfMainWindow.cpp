#include "meetingwindow/VPConfMainWindow.h"

#include "core/VPConfUIMgr.h"
#include "ui/Screen.h"
#include "video/VPConfLayoutMgr.h"

ui::Size VPConfMainWindow::getBaseContentSize()
{
    auto* layout = VPConfUIMgr::sharedLayoutMgr();
    return layout ? layout->getMainViewFirstRunRect(VPConfUIMgr::sharedMainWindow()).size : ui::Size {};
}

void VPConfMainWindow::updateWindow2Fullscreen()
{
    auto shown = screen();
    setFrame(shown ? shown->frame() : ui::Rect {}, true);
}

void VPConfMainWindow::updateWindow2NormalWithTitle(const std::optional<std::string>& title, const ui::Rect& frame)
{
    setTitle(title.value_or(std::string()));
    setFrame(frame, true);
}
