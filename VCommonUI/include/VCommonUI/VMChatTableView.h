#pragma once

#include <memory>

#include "ui/Color.h"
#include "ui/TableView.h"

// The table of the chat lists: its selected rows are filled with the colour
// the list sets (the platform's selection colour until one is set). Row
// views the delegate supplies draw their own selection.
class VMChatTableView : public ui::TableView {
public:
    static std::shared_ptr<VMChatTableView> create(const ui::Rect& frame = {});

    ui::ColorRef selectedColor() const { return m_selectedColor; }
    void setSelectedColor(ui::ColorRef color);

protected:
    explicit VMChatTableView(const ui::Rect& frame);

private:
    ui::ColorRef m_selectedColor;
};
