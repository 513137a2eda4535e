#include "VCommonUI/VMPTIMInMeetingHeaderCell.h"

#include <atomic>

namespace {

// One switch for every header of the process, read while drawing.
std::atomic<bool> g_showingDateTime { false };

} // namespace

bool VMPTIMInMeetingHeaderCell::showingDateTime()
{
    return g_showingDateTime.load(std::memory_order_relaxed);
}

void VMPTIMInMeetingHeaderCell::setShowingDateTime(bool showing)
{
    g_showingDateTime.store(showing, std::memory_order_relaxed);
}
