#pragma once

#include <memory>

#include "chatlists/VMChatGroupListBaseView.h"

namespace ui {
class TextView;
}

// The last row of a chat's contents lists: it tells that files or images
// older than the local storage period were removed from this computer.
class VMChatTimedSpearatorView : public VMChatGroupListBaseView {
public:
    static constexpr double kRowHeight = 38;

    static std::shared_ptr<VMChatTimedSpearatorView> create(const ui::Rect& frame = ui::Rect(0, 0, 290, kRowHeight));

    const std::shared_ptr<ui::TextView>& textView() const { return m_textView; }
    // Fills the line for the files list (YES) or the images list (NO); empty
    // while the messenger has no storage period.
    void updateUIWithIsFileType(bool isFile);
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMChatTimedSpearatorView(const ui::Rect& frame) : VMChatGroupListBaseView(frame) { }

private:
    void buildTextView();

    std::shared_ptr<ui::TextView> m_textView;
};
