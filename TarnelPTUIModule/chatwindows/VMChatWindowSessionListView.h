#pragma once

#include <cstdint>
#include <memory>

#include "ui/View.h"

// Told when the session list's background changed its frame (the status
// header follows it).
class VMChatWindowSessionListViewDelegate {
public:
    virtual ~VMChatWindowSessionListViewDelegate() = default;
    virtual void adjustUserInfoView() { }
};

// The background of the chat window's left column: the list colour (darker
// for drawing type 1), the search box's rounded field and, for drawing type
// 2, its "Jump to chat..." hint.
class VMChatWindowSessionListView : public ui::View {
public:
    static constexpr double kFieldHeight = 24;

    static std::shared_ptr<VMChatWindowSessionListView> create(const ui::Rect& frame = {});

    uint64_t drawingType() const { return m_drawingType; }
    void setDrawingType(uint64_t type) { m_drawingType = type; }
    // Not retained.
    std::shared_ptr<VMChatWindowSessionListViewDelegate> delegate() const { return m_delegate.lock(); }
    void setDelegate(const std::shared_ptr<VMChatWindowSessionListViewDelegate>& delegate) { m_delegate = delegate; }
    // The rounded field of the search box, in the view's coordinates.
    ui::Rect searchFieldRect() const;

    void drawRect(const ui::Rect& dirtyRect) override;
    void setFrame(const ui::Rect& frame) override;

protected:
    explicit VMChatWindowSessionListView(const ui::Rect& frame)
        : ui::View(frame)
    {
    }

private:
    uint64_t m_drawingType { 0 };
    std::weak_ptr<VMChatWindowSessionListViewDelegate> m_delegate;
};
