#include "chatview/VMChatViewController.h"

#include "ui/MenuItem.h"

void VMChatViewController::onMenuMarkUnread(ui::MenuItem& /*item*/) { }

void VMChatViewController::onMenuMarkAllRead(ui::MenuItem& /*item*/) { }
