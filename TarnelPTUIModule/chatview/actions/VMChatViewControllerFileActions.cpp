#include "chatview/VMChatViewController.h"

#include "ui/MenuItem.h"

void VMChatViewController::onMenuOpenFile(ui::MenuItem& /*item*/) { }

void VMChatViewController::onMenuOpenInFinder(ui::MenuItem& /*item*/) { }

void VMChatViewController::onMenuSaveAs(ui::MenuItem& /*item*/) { }

void VMChatViewController::onMenuAdd2Emoji(ui::MenuItem& /*item*/) { }

void VMChatViewController::onMenuJoinMeeting(ui::MenuItem& /*item*/) { }
