#include "chatview/VMChatViewController.h"

#include "base/Object.h"
#include "ui/MenuItem.h"

void VMChatViewController::onMenuDelete(ui::MenuItem& /*item*/) { }

void VMChatViewController::onMenuRevokeMessage(const base::Object* /*sender*/) { }
