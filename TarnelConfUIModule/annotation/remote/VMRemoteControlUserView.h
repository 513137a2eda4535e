#pragma once

#include <cstdint>
#include <memory>

#include "ui/TableRowView.h"

// A row of the remote-support picker: the participant's round avatar and
// name, light blue while selected, over a light-grey line.
class VMRemoteControlUserView : public ui::TableRowView {
public:
    static constexpr long kAvatarTag = 99;
    static constexpr long kNameTag = 100;

    static std::shared_ptr<VMRemoteControlUserView> create(const ui::Rect& frame);

    int32_t userId() const { return m_userId; }
    void setUserId(int32_t userId) { m_userId = userId; }
    void updateUI();
    void relayoutUI();
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMRemoteControlUserView(const ui::Rect& frame) : ui::TableRowView(frame) { }
    void initSubviews();

private:
    int32_t m_userId { 0 };
};
