#pragma once

#include <memory>

#include "ui/TableCellView.h"

class VMPTRoundImageView;

// A member row of the new-admin list: the round picture and the name.
class VMChatEditingTableCellView : public ui::TableCellView {
public:
    static constexpr double kHeight = 36;
    static std::shared_ptr<VMChatEditingTableCellView> create(const ui::Rect& frame);

    const std::shared_ptr<VMPTRoundImageView>& roundImageView() const { return m_roundImageView; }

protected:
    using ui::TableCellView::TableCellView;

private:
    std::shared_ptr<VMPTRoundImageView> m_roundImageView;
};
