#pragma once

#include <cstdint>
#include <memory>

#include "ui/View.h"

// The create-group window's backgrounds. Its group type (set by the window:
// 0 group mode, 1 new-chat mode) chooses the bands and titles drawn; the
// window shows the maximum-members warning by moving its views off it.
class VMChatCreateGroupWindowContentView : public ui::View {
public:
    static std::shared_ptr<VMChatCreateGroupWindowContentView> create(const ui::Rect& frame);
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    using ui::View::View;
};

// The left column: the search band, the warning band and the buttons' band.
class VMChatCreateGroupWindowLeftView : public ui::View {
public:
    static std::shared_ptr<VMChatCreateGroupWindowLeftView> create(const ui::Rect& frame);
    uint64_t groupType() const { return m_groupType; }
    void setGroupType(uint64_t type);
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    using ui::View::View;

private:
    uint64_t m_groupType { 0 };
};

// The member column: "Invited" in the new-chat modes, else "Group Members".
class VMChatCreateGroupWindowGroupView : public ui::View {
public:
    static std::shared_ptr<VMChatCreateGroupWindowGroupView> create(const ui::Rect& frame);
    uint64_t groupType() const { return m_groupType; }
    void setGroupType(uint64_t type);
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    using ui::View::View;

private:
    uint64_t m_groupType { 0 };
};
