#pragma once

// The rows of the contacts-and-chats panel's outline and search results: a
// contact ("NormalView", "SearchNormalView"), a group header ("TitleView"),
// the Favorites tip ("TipView") and a search section title ("SearchTitle").
#include "chatlists/VMChatContactsExpandableView.h"
#include "chatlists/VMChatContactsNormalView.h"
#include "chatlists/VMChatContactsTipView.h"
#include "chatlists/VMChatSearchTitleView.h"
