// The strip's connected-time clock, ticking on the shared 1-second timer, and
// the confidential watermark label.
#include "toolbar/VPConfButtonContainer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfStatus.h"
#include "core/VMTimer.h"
#include "core/VPConfHelper.h"
#include "ui/Color.h"
#include "ui/Font.h"

namespace {

// The kind passed to GetElapsedSeconds for the seconds shown on the clock.
constexpr int32_t kMyConnectedTimeKind = 1;

// Only builds the label; the caller must add it to the strip. It is a VMButton with no action
// bound, which is why the clock and watermark are later found by casting to VMButton.
std::shared_ptr<VMButton> makeStripLabel(long tag, const ui::Rect& frame)
{
    auto label = VMButton::create(frame);
    label->setTag(tag);
    label->setButtonStyle(VMButton::kStyleRounded);
    label->setCornerRadius(4);
    label->setNormalBackgroundColor(ui::Color::colorWithCalibratedWhite(0, 0.4));
    label->setNormalTitleColor(ui::Color::whiteColor());
    label->setTitle("");
    label->setAutoresizingMask(ui::Autoresizing::NotSizable);
    return label;
}

IQorConfMgrAPI* clockConfApi()
{
    VPConfHelper* helper = VPConfHelper::sharedConfHelper();
    return helper ? helper->getConfAppAPI() : nullptr;
}

// Fills the "%d" places of a localized text in order; the text comes from the
// string table, so it is never used as a printf format.
std::string fillIntegers(std::string text, std::initializer_list<int32_t> values)
{
    size_t at = 0;
    for (int32_t value : values) {
        at = text.find("%d", at);
        if (at == std::string::npos)
            break;
        const std::string number = std::to_string(value);
        text.replace(at, 2, number);
        // Moves past the inserted digits so that the next search starts after them. Places left
        // over when the values run out stay as they are, and surplus values are dropped.
        at += number.size();
    }
    return text;
}

} // namespace

// Hours appear from 3600 seconds on: 3599 gives 59:59, 3600 gives 01:00:00 and 3725 gives
// 01:02:05. Two digits are a minimum, so 360000 gives 100:00:00. Callers pass no negative values;
// updateTimeClock clamps them first.
std::string VPConfButtonContainer::timeClockText(int32_t seconds)
{
    char text[32];
    if (seconds < 3600)
        std::snprintf(text, sizeof text, "%02d:%02d", seconds % 3600 / 60, seconds % 60);
    else
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    return text;
}

std::shared_ptr<VMButton> VPConfButtonContainer::addTimeClock()
{
    auto clock = makeStripLabel(kTimeClockTag, ui::Rect(0, 0, 40, 27));
    addSubview(clock);
    return clock;
}

void VPConfButtonContainer::updateTimeClockStatus()
{
    IQorConfMgrAPI* api = clockConfApi();
    if (api && api->IsShowConnectedTime())
        showTimeClock();
    else
        hideTimeClock();
}

// Shows the label at once, with an empty title if it is new; the text arrives with updateTimeClock
// on a timer tick.
void VPConfButtonContainer::showTimeClock()
{
    if (!viewWithTag(kTimeClockTag))
        addTimeClock();
    setElementVisible(kTimeClockTag, true, true);
    VMTimer* timer = VMTimer::shareTimer_1_0();
    // This method may run many times, and the check keeps a single observer for this strip and
    // tag, so the clock is not updated twice per tick.
    if (!timer || timer->isExistObserver(this, kTimeClockTimerTag))
        return;
    // The callback holds the strip weakly, so the shared timer does not keep it alive; a tick
    // after its destruction does nothing.
    std::weak_ptr<VPConfButtonContainer> weak = self<VPConfButtonContainer>();
    timer->addObserverFor(m_subscriptions, this, kTimeClockTimerTag, 1.0f, 0, [weak](uint64_t, float) {
        if (auto strip = weak.lock())
            strip->updateTimeClock();
    });
}

// The observer is removed even if the clock is already hidden, since updateTimeClock can hide the
// label while leaving the timer running.
void VPConfButtonContainer::hideTimeClock()
{
    if (VMTimer* timer = VMTimer::shareTimer_1_0())
        timer->removeObserver(this, kTimeClockTimerTag);
    if (isElementVisible(kTimeClockTag))
        setElementVisible(kTimeClockTag, false, true);
}

void VPConfButtonContainer::updateTimeClock()
{
    IQorConfMgrAPI* api = clockConfApi();
    if (!api)
        return;
    IQorConfStatus* status = api->GetConfStatusObj();
    if (!api->IsShowConnectedTime() || !status) {
        if (isElementVisible(kTimeClockTag))
            setElementVisible(kTimeClockTag, false, true);
        return;
    }
    // A negative elapsed time is shown as 00:00.
    const int32_t seconds = std::max(0, status->GetElapsedSeconds(kMyConnectedTimeKind));
    auto clock = std::dynamic_pointer_cast<VMButton>(viewWithTag(kTimeClockTag));
    if (!clock)
        clock = addTimeClock();
    clock->setTitle(timeClockText(seconds));
    ui::Rect frame = clock->frame();
    frame.size.width = clock->fittingSize().width;
    clock->setFrame(frame);
    const int width = static_cast<int>(std::ceil(frame.size.width));
    // The comparison is with the width at the last layout, not at the last tick, so small changes
    // add up until they matter. After a layout at 41, a width of 42 is ignored and 43 triggers a
    // new one. The stored width starts at 0, so the first real text causes a layout.
    if (std::abs(width - m_prevClockWidth) >= 2) {
        relayoutUI();
        m_prevClockWidth = width;
    }
    // The spoken text leaves out the seconds: 3725 fills in 1 hour and 2 minutes.
    clock->setAccessibilityDescription(fillIntegers(VPBundleHelper::localizedString("My connected time is %d hour %d minute"),
                                                    { seconds / 3600, seconds % 3600 / 60 }));
}

// ---- Watermark ----

std::shared_ptr<VMButton> VPConfButtonContainer::addWatermarkNameTextfield()
{
    auto label = makeStripLabel(kWatermarkTag, ui::Rect(0, 0, 40, 34));
    label->setFont(ui::Font::boldSystemFontOfSize(16));
    label->setLeftMargin(6);
    label->setRightMargin(6);
    label->setEnabled(false);
    addSubview(label);
    return label;
}

void VPConfButtonContainer::updateWatermarkName()
{
    VPConfHelper* helper = VPConfHelper::sharedConfHelper();
    if (helper && helper->isSupportConfidentialWaterMarker())
        showWatermarkName();
    else
        hideWatermarkName();
}

void VPConfButtonContainer::showWatermarkName()
{
    VPConfHelper* helper = VPConfHelper::sharedConfHelper();
    std::optional<std::string> text = helper ? helper->getConfidentialWaterMarker() : std::nullopt;
    // With no text to show, no label is created.
    if (!text || text->empty())
        return;
    auto label = std::dynamic_pointer_cast<VMButton>(viewWithTag(kWatermarkTag));
    if (!label)
        label = addWatermarkNameTextfield();
    // Title and width are set before the label is made visible, because that last step runs the
    // layout and must see the final size.
    label->setTitle(*text);
    label->widthToFitWithMinWidth(0, 300);
    setElementVisible(kWatermarkTag, true, true);
}

void VPConfButtonContainer::hideWatermarkName()
{
    if (isElementVisible(kWatermarkTag))
        setElementVisible(kWatermarkTag, false, true);
}
