/*
 * Owns the status bars of the meeting windows in two lists, one for viewed shares and one for the
 * user's own. Interface, frame, event and recording updates go to the viewing bars alone, while
 * showing and cleaning up cover both lists. Bars are looked up by the meeting window they are
 * attached to, and for viewing bars also by type, so one window can carry several viewing bars of
 * different types.
 */
#include "sharing/VMFitBarMgr.h"

#include "core/MeetingManagers.h"
#include "sharing/VMFitBar.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMFitStatusWindow.h"

#include <optional>

namespace {

// The operation on the window of every bar of `bars` that has one, in order.
template <typename Operation>
void onEachBarWindow(const std::vector<std::shared_ptr<VMFitBar>>& bars, Operation operation)
{
    // The local pointer keeps the window alive during the operation. The operation must not add or
    // remove bars, because that would invalidate the loop over the vector.
    for (const auto& bar : bars)
        if (auto window = bar ? bar->fitWindow() : nullptr)
            operation(*window);
}

// Returns the earliest added match. Adding does not look for duplicates, so a second bar with the
// same window and type would stay hidden behind the first. Without a type, the window alone
// decides.
std::shared_ptr<VMFitBar> firstBar(const std::vector<std::shared_ptr<VMFitBar>>& bars, const ui::WindowRef& window,
                                   std::optional<int64_t> type)
{
    for (const auto& bar : bars) {
        auto fit = bar ? bar->fitWindow() : nullptr;
        if (fit && fit->attachedWindow() == window && (!type || fit->fitbarType() == *type))
            return bar;
    }
    return nullptr;
}

void cleanUpBars(std::vector<std::shared_ptr<VMFitBar>>& bars)
{
    // Bars are cleaned up explicitly because clearing the list would leave a window open if
    // another owner still held its bar.
    for (const auto& bar : bars)
        if (bar)
            bar->cleanUp();
    bars.clear();
}

} // namespace

std::shared_ptr<VMFitBarMgr> VMFitBarMgr::create() { return std::shared_ptr<VMFitBarMgr>(new VMFitBarMgr()); }

bool VMFitBarMgr::addViewingFitBar(const ui::WindowRef& window, int32_t type)
{
    auto bar = VMFitBar::create(type, window);
    // A null bar means there was no window to attach to. A bar whose status window could not be
    // created is still stored, and the loops skip it.
    if (!bar)
        return false;
    m_fitBarArray.push_back(std::move(bar));
    return true;
}

bool VMFitBarMgr::addSharingFitBar(const ui::WindowRef& window)
{
    auto bar = VMFitBar::create(1, window);
    if (!bar)
        return false;
    m_sharingBars.push_back(std::move(bar));
    return true;
}

std::shared_ptr<VMFitBar> VMFitBarMgr::getViewingFitBar(const ui::WindowRef& window, int32_t type) const
{
    return firstBar(m_fitBarArray, window, type);
}

std::shared_ptr<VMFitBar> VMFitBarMgr::getFitBar(const std::shared_ptr<ui::Window>& window) const
{
    return getViewingFitBar(window, 2);
}

std::shared_ptr<VMFitBar> VMFitBarMgr::getSharingFitBar(const ui::WindowRef& window) const
{
    return firstBar(m_sharingBars, window, std::nullopt);
}

void VMFitBarMgr::updateUI()
{
    onEachBarWindow(m_fitBarArray, [](VMFitStatusWindow& window) { window.updateUI(); });
}

void VMFitBarMgr::updateWindowFrame()
{
    onEachBarWindow(m_fitBarArray, [](VMFitStatusWindow& window) { window.updateWindowFrame(); });
}

void VMFitBarMgr::receiveCGEvent(const ui::Event& event)
{
    onEachBarWindow(m_fitBarArray, [&event](VMFitStatusWindow& window) { window.receiveCGEvent(event); });
}

void VMFitBarMgr::showRecordingIndicator()
{
    onEachBarWindow(m_fitBarArray, [](VMFitStatusWindow& window) {
        // Other viewing types share the list but get no recording indicator.
        if (window.fitbarType() == 2)
            window.showRecordingIndicator();
    });
}

void VMFitBarMgr::hideRecordingIndicator()
{
    onEachBarWindow(m_fitBarArray, [](VMFitStatusWindow& window) {
        if (window.fitbarType() == 2)
            window.hideRecordingIndicator();
    });
}

void VMFitBarMgr::try2ShowAllStatusWnd()
{
    // Shows the windows directly, without asking canAttachStatusWndWithType.
    for (const auto* bars : { &m_fitBarArray, &m_sharingBars })
        for (const auto& bar : *bars)
            if (bar)
                bar->showStatusWnd();
}

bool VMFitBarMgr::isSendingSharePaused(bool* paused) const
{
    auto fit = managers::getFitMgr();
    // Without a manager the result is false and *paused keeps the value the caller gave it.
    return fit && fit->isSendingSharePaused(paused);
}

void VMFitBarMgr::cleanUp()
{
    cleanUpBars(m_fitBarArray);
    cleanUpBars(m_sharingBars);
}
