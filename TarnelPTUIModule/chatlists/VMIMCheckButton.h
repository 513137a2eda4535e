#pragma once

#include <cstdint>
#include <memory>

#include "ui/View.h"

// Told when a check box's state changes.
class VMIMCheckButtonDelegate {
public:
    virtual ~VMIMCheckButtonDelegate() = default;
    virtual void checkButtonStatusDidChange(uint64_t status) = 0;
};

// A round check box: unchecked (a blue ring), checked (blue with a tick) and
// greyed checked (any other non-zero status). It has no click handling of
// its own: its owner sets the status, and the delegate hears of changes.
class VMIMCheckButton : public ui::View {
public:
    static constexpr uint64_t kUnchecked = 0;
    static constexpr uint64_t kChecked = 1;

    static std::shared_ptr<VMIMCheckButton> create(const ui::Rect& frame = {});

    uint64_t status() const { return m_status; }
    // A new value is stored, drawn and then told to the delegate; the current
    // value does nothing.
    void setStatus(uint64_t status);
    std::shared_ptr<VMIMCheckButtonDelegate> delegate() const { return m_delegate.lock(); }
    // Not retained.
    void setDelegate(const std::shared_ptr<VMIMCheckButtonDelegate>& delegate) { m_delegate = delegate; }

    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMIMCheckButton(const ui::Rect& frame)
        : ui::View(frame)
    {
    }

private:
    uint64_t m_status { kUnchecked };
    std::weak_ptr<VMIMCheckButtonDelegate> m_delegate;
};
