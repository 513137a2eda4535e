#pragma once

#include <memory>

#include "chatwindows/VMChatHistoryBackgroundViewDelegate.h"
#include "ui/View.h"

// The background of a chat pane's history list, with its "Chat History"
// band; after each change of its frame it asks its delegate, on the main
// thread but not at once, to place what it carries.
class VMChatHistoryBackgroundView : public ui::View {
public:
    static std::shared_ptr<VMChatHistoryBackgroundView> create(const ui::Rect& frame);

    // Not retained.
    virtual void setDelegate(const std::shared_ptr<VMChatHistoryBackgroundViewDelegate>& delegate) { m_delegate = delegate; }
    std::shared_ptr<VMChatHistoryBackgroundViewDelegate> delegate() const { return m_delegate.lock(); }

    void setFrame(const ui::Rect& frame) override;
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMChatHistoryBackgroundView(const ui::Rect& frame)
        : ui::View(frame)
    {
    }

private:
    std::weak_ptr<VMChatHistoryBackgroundViewDelegate> m_delegate;
};
