#include "meetingwindow/VPConfMainWindow.h"

#include "core/VPConfUIMgr.h"
#include "video/VPConfLayoutMgr.h"

ui::Size VPConfMainWindow::getBaseContentSize()
{
    auto* layout = VPConfUIMgr::sharedLayoutMgr();
    return layout ? layout->getMainViewFirstRunRect(VPConfUIMgr::sharedMainWindow()).size : ui::Size {};
}
