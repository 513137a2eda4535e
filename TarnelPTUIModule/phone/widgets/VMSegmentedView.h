#pragma once

#include <memory>
#include <string>

#include "ui/SegmentedControl.h"
#include "ui/View.h"

// The "Keypad" / "Call History" control with a red missed-call count near
// the right end of its second segment.
class VMSegmentedControlWithBadge : public ui::SegmentedControl {
public:
    static constexpr double kBadgeY = 8;
    static constexpr double kBadgeHeight = 16;

    static std::shared_ptr<VMSegmentedControlWithBadge> create(const ui::Rect& frame);

    bool isFlipped() const override { return true; }
    int iBadgeNum() const { return m_iBadgeNum; }
    void setIBadgeNum(int number) { m_iBadgeNum = number; }
    // The count as shown: up to 99 the number, from 100 on "99+".
    static std::string badgeText(int number);
    // The badge's rectangle for a text of width w.
    static ui::Rect badgeRect(double textWidth);

    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    using ui::SegmentedControl::SegmentedControl;

private:
    void drawBadge();

    int m_iBadgeNum { 0 };
};

// The switch above the phone tab's keypad and call history; a chosen segment
// is told to the superview.
class VMSegmentedView : public ui::View {
public:
    static ui::Size segmentedControlWithBadgeSize() { return ui::Size(230, 45); }
    static std::shared_ptr<VMSegmentedView> create(const ui::Rect& frame);
    ~VMSegmentedView() override;

    bool isFlipped() const override { return true; }
    const std::shared_ptr<VMSegmentedControlWithBadge>& segmentedControl() const { return m_segmentedControl; }
    void setBadgeNum(int number);
    long selectedSegmentIndex() const;
    void navigate2SegmentedByIndex(long index);
    void onSegmentedControlClicked(ui::Control& sender);
    void cleanUp();

protected:
    using ui::View::View;

private:
    void initSubviews();

    std::shared_ptr<VMSegmentedControlWithBadge> m_segmentedControl;
};
