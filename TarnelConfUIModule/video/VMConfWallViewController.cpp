#include "video/VMConfWallViewController.h"

#include "meetingwindow/VPConfMainWindow.h"

ui::Size VMConfWallViewController::getBaseViewSize() { return VPConfMainWindow::getBaseContentSize(); }
