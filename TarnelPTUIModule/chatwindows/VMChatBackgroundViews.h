#pragma once

#include <memory>

#include "ui/View.h"

// Backgrounds of the chat window's columns, placed by its layout: a group's
// member list ("Group Members" band over grey), the invitee area (white with
// a rule under its top band) and the plain white of the search results.
class VMChatRightListView : public ui::View {
public:
    static std::shared_ptr<VMChatRightListView> create(const ui::Rect& frame);
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    using ui::View::View;
};

class VMChatInviteBackgroundView : public ui::View {
public:
    static std::shared_ptr<VMChatInviteBackgroundView> create(const ui::Rect& frame);
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    using ui::View::View;
};

class VMChatSearchBackView : public ui::View {
public:
    static std::shared_ptr<VMChatSearchBackView> create(const ui::Rect& frame);
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    using ui::View::View;
};
