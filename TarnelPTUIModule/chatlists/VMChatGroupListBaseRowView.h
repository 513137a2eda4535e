#pragma once

#include <memory>

#include "ui/TableRowView.h"

// The row view of the chat window's outline and of the contacts panel's
// lists: never a group-row look, and always the light interior style, so the
// rows' contents keep their colours when the row is selected.
class VMChatGroupListBaseRowView : public ui::TableRowView {
public:
    // The frame both outlines make their row views with.
    static constexpr double kInitialWidth = 100;
    static constexpr double kInitialHeight = 40;

    static std::shared_ptr<VMChatGroupListBaseRowView> create(
        const ui::Rect& frame = ui::Rect(0, 0, kInitialWidth, kInitialHeight));

    void drawBackgroundInRect(const ui::Rect& dirtyRect) override;
    ui::BackgroundStyle interiorBackgroundStyle() const override { return ui::BackgroundStyle::Normal; }

protected:
    explicit VMChatGroupListBaseRowView(const ui::Rect& frame)
        : ui::TableRowView(frame)
    {
    }
};
