#pragma once

#include <memory>

#include "ui/View.h"

// Told after each change of a contents pane's root view frame.
class VMChatGroupViewDelegate {
public:
    virtual void frameDidChange() = 0;

protected:
    ~VMChatGroupViewDelegate() = default;
};

// The root view of a chat's contents pane: white, and telling its delegate
// (not retained) of every frame change so the pane lays out its tab buttons
// and placeholders again.
class VMChatGroupView : public ui::View {
public:
    static std::shared_ptr<VMChatGroupView> create(const ui::Rect& frame = {});

    std::shared_ptr<base::Object> delegate() const { return m_delegate.lock(); }
    void setDelegate(const std::shared_ptr<base::Object>& delegate) { m_delegate = delegate; }

    void setFrame(const ui::Rect& frame) override;
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMChatGroupView(const ui::Rect& frame) : ui::View(frame) { }

private:
    std::weak_ptr<base::Object> m_delegate;
};
