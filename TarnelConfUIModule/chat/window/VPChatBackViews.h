#pragma once

#include <memory>

#include "ui/View.h"

// The plain backgrounds of the chat window: each fills its bounds (or its
// top band) with one colour.

// White behind the chat's panes.
class VPChatBackView : public ui::View {
public:
    static std::shared_ptr<VPChatBackView> create(const ui::Rect& frame = {});
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VPChatBackView(const ui::Rect& frame) : ui::View(frame) { }
};

// Green behind the "saved" tip.
class VPChatTipSaveChatView : public ui::View {
public:
    static std::shared_ptr<VPChatTipSaveChatView> create(const ui::Rect& frame = {});
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VPChatTipSaveChatView(const ui::Rect& frame) : ui::View(frame) { }
};

// Yellow in the top 40 points, behind the tip about a recipient who left or
// a file that failed.
class VPChatTipUserLeftView : public ui::View {
public:
    static constexpr double kBandHeight = 40;

    static std::shared_ptr<VPChatTipUserLeftView> create(const ui::Rect& frame = {});
    void drawRect(const ui::Rect& dirtyRect) override;
    // The band along the top of `bounds`, in the colour of the chat's tips.
    static void fillTopBand(const ui::Rect& bounds);

protected:
    explicit VPChatTipUserLeftView(const ui::Rect& frame) : ui::View(frame) { }
};

// Behind a user tile: light blue while selected, a grey line along the top
// and the bottom edge.
class VPChatUserBackView : public ui::View {
public:
    static std::shared_ptr<VPChatUserBackView> create(const ui::Rect& frame = {});

    bool selected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VPChatUserBackView(const ui::Rect& frame) : ui::View(frame) { }

private:
    bool m_selected { false };
};
