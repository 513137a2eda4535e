#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/TextView.h"
#include "ui/View.h"

// A text view that hands its mouse-downs to its superview.
class VMChatNoMouseActionTextView : public ui::TextView {
public:
    static std::shared_ptr<VMChatNoMouseActionTextView> create(const ui::Rect& frame);
    void mouseDown(const ui::Event& event) override;

protected:
    explicit VMChatNoMouseActionTextView(const ui::Rect& frame)
        : ui::TextView(frame)
    {
    }
};

// The input area of a chat pane; its status shows, in place of the input,
// why the user cannot type (0 and 3 nothing, 1 and 2 encryption refusals, 4
// waiting for the peer, 5 not a contact, 6 a meeting room, 7 a blocked
// contact, whose "Settings" word opens the settings to unblock). Filled grey
// whenever the status is not 0.
class VMChatWindowLeftDownView : public ui::View {
public:
    static constexpr uint64_t kWaitingStatus = 4;
    static constexpr uint64_t kBlockedStatus = 7;
    // The settings tab where a blocked contact is unblocked.
    static constexpr int kBlockedSettingsTab = 8;

    static std::shared_ptr<VMChatWindowLeftDownView> create(const ui::Rect& frame);

    // The name the status messages use.
    virtual void setName(const std::string& name) { m_name = name; }
    const std::string& name() const { return m_name; }
    virtual void setStatus(uint64_t status);
    uint64_t status() const { return m_status; }
    void updateTextViewFrame();
    const std::shared_ptr<VMChatNoMouseActionTextView>& textView() const { return m_textView; }
    ui::Rect actionRect() const { return m_actionRect; }

    void awakeFromNib();
    void setFrame(const ui::Rect& frame) override;
    void drawRect(const ui::Rect& dirtyRect) override;
    void mouseDown(const ui::Event& event) override;

protected:
    explicit VMChatWindowLeftDownView(const ui::Rect& frame)
        : ui::View(frame)
    {
    }

private:
    std::string statusText();
    void markSettingsWord();

    std::shared_ptr<VMChatNoMouseActionTextView> m_textView;
    std::string m_name;
    uint64_t m_status { 0 };
    ui::Rect m_actionRect {};
};
