#pragma once

#include <memory>

#include "ui/TableRowView.h"
#include "ui/TextField.h"

// A text of a chat search drop-down entry: drawn in white while its entry is
// highlighted (dark background style), in its own colour otherwise.
class VMChatMenuTextFieldCell : public ui::TextField {
public:
    static std::shared_ptr<VMChatMenuTextFieldCell> create(const ui::Rect& frame = {});

    ui::BackgroundStyle backgroundStyle() const { return m_backgroundStyle; }
    void setBackgroundStyle(ui::BackgroundStyle style);

protected:
    explicit VMChatMenuTextFieldCell(const ui::Rect& frame) : ui::TextField(frame) { }
    void drawContent(ui::GraphicsContext& context, const ui::Rect& textRect) override;

private:
    ui::BackgroundStyle m_backgroundStyle { ui::BackgroundStyle::Normal };
};
