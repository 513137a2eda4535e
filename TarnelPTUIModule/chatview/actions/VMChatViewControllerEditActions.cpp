#include "chatview/VMChatViewController.h"

#include "base/Value.h"
#include "ui/MenuItem.h"

void VMChatViewController::onMenuEditMessage(ui::MenuItem& /*item*/) { }

void VMChatViewController::editMessageBack(const base::Dictionary& /*userInfo*/) { }
