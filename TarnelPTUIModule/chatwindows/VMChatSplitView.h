#pragma once

#include <memory>

#include "ui/SplitView.h"

// The chat window's split between the session list and the session pane.
// Its divider is drawn in the list's colour, darker while the contents
// browser searches.
class VMChatSplitView : public ui::SplitView {
public:
    static std::shared_ptr<VMChatSplitView> create(const ui::Rect& frame = {});

    bool isSearching() const { return m_isSearching; }
    void setIsSearching(bool searching) { m_isSearching = searching; }
    void drawDividerInRect(const ui::Rect& rect) override;

protected:
    explicit VMChatSplitView(const ui::Rect& frame)
        : ui::SplitView(frame)
    {
    }

private:
    bool m_isSearching { false };
};
