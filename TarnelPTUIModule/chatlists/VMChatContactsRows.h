#pragma once

#include <memory>

#include "chatlists/VMChatGroupListBaseView.h"

class VMChatContactItemInfo;
class VMChatSearchTitleInfo;
class VMChatTitleInfo;
namespace ui {
class TextField;
}

// The rows of the contacts-and-chats panel's outline and search results: a
// contact ("NormalView", "SearchNormalView"), a group header ("TitleView"),
// the Favorites tip ("TipView") and a search section title ("SearchTitle").
//
// Not built yet: each keeps its model and draws nothing; the panel makes
// none until they are built.
class VMChatContactsNormalView : public VMChatGroupListBaseView {
public:
    const std::shared_ptr<VMChatContactItemInfo>& itemInfo() const { return m_itemInfo; }
    virtual void setItemInfo(std::shared_ptr<VMChatContactItemInfo> info) { m_itemInfo = std::move(info); }
    // The row's own Chat and Meet actions (the search contact row).
    virtual void chat(const base::Object* /*sender*/) { }
    virtual void meet(const base::Object* /*sender*/) { }

protected:
    explicit VMChatContactsNormalView(const ui::Rect& frame) : VMChatGroupListBaseView(frame) { }

private:
    std::shared_ptr<VMChatContactItemInfo> m_itemInfo;
};

class VMChatContactsExpandableView : public VMChatGroupListBaseView {
public:
    const std::shared_ptr<VMChatTitleInfo>& titleInfo() const { return m_titleInfo; }
    virtual void setTitleInfo(std::shared_ptr<VMChatTitleInfo> info) { m_titleInfo = std::move(info); }

protected:
    explicit VMChatContactsExpandableView(const ui::Rect& frame) : VMChatGroupListBaseView(frame) { }

private:
    std::shared_ptr<VMChatTitleInfo> m_titleInfo;
};

class VMChatContactsTipView : public VMChatGroupListBaseView {
public:
    virtual std::shared_ptr<ui::TextField> textField() { return nullptr; }

protected:
    explicit VMChatContactsTipView(const ui::Rect& frame) : VMChatGroupListBaseView(frame) { }
};

class VMChatSearchTitleView : public VMChatGroupListBaseView {
public:
    const std::shared_ptr<VMChatSearchTitleInfo>& titleInfo() const { return m_titleInfo; }
    virtual void setTitleInfo(std::shared_ptr<VMChatSearchTitleInfo> info) { m_titleInfo = std::move(info); }

protected:
    explicit VMChatSearchTitleView(const ui::Rect& frame) : VMChatGroupListBaseView(frame) { }

private:
    std::shared_ptr<VMChatSearchTitleInfo> m_titleInfo;
};
