#pragma once

#include <memory>

#include "chatlists/VMChatGroupListBaseView.h"

// The tip row of the contacts panel's outline (the panel sets its text): a
// light blue band that never takes the hover, it only ends the hover of the
// row that had it.
class VMChatContactsTipView : public VMChatGroupListBaseView {
public:
    static std::shared_ptr<VMChatContactsTipView> create(const ui::Rect& frame = ui::Rect(0, 0, 300, 52));

    void enteredView() override;
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMChatContactsTipView(const ui::Rect& frame)
        : VMChatGroupListBaseView(frame)
    {
    }

private:
    void awakeFromNib();
};
