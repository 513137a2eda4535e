#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "chatlists/VMChatGroupListBaseView.h"

// The day header of a chat's contents lists: a rounded pill with the day's
// date ("12/30/2024").
class VMChatFileDateView : public VMChatGroupListBaseView {
public:
    static constexpr double kRowHeight = 18;

    static std::shared_ptr<VMChatFileDateView> create(const ui::Rect& frame = ui::Rect(0, 0, 290, kRowHeight));

    // Milliseconds since 1970.
    int64_t timeStamp() const { return m_timeStamp; }
    void setTimeStamp(int64_t timeStamp) { m_timeStamp = timeStamp; }
    const std::string& dateString() const { return m_dateString; }

    // Shows the date of the time stamp's whole second.
    void updateUI() override;
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMChatFileDateView(const ui::Rect& frame) : VMChatGroupListBaseView(frame) { }

private:
    void buildField();

    int64_t m_timeStamp { 0 };
    std::string m_dateString;
};
