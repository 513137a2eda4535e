/*
 * Sorts upcoming rows by keys that carry the costly personal-meeting answer, so comparing never
 * asks for it again. The rows are moved into the keys, sorted there and moved back into the same
 * vector. The comparisons run from the coarsest group to the finest, and the first that differs
 * decides.
 */
#include "mainwindow/list/MeetingListOrder.h"

#include <algorithm>

#include "base/TextCompare.h"

namespace meetinglist {
namespace {

struct SortKey {
    VPMeetingListContentRef row;
    bool personal { false };
};

int compareTopics(const VPMeetingListContent& a, const VPMeetingListContent& b)
{
    return base::compare(a.meetingTopic.value_or(""), b.meetingTopic.value_or(""), base::CompareOptions::CaseInsensitive);
}

// -1 when exactly the first holds, 1 when exactly the second does, else 0.
int firstWhere(bool a, bool b) { return a == b ? 0 : (a ? -1 : 1); }

int compareDated(const VPMeetingListContent& a, const VPMeetingListContent& b)
{
    if (const int order = firstWhere(a.startTime.has_value(), b.startTime.has_value()))
        return order;
    // Past the check above both rows have a start or neither has, so testing one is enough.
    if (!a.startTime || *a.startTime == *b.startTime)
        return compareTopics(a, b);
    return *a.startTime < *b.startTime ? -1 : 1;
}

int compareKeys(const SortKey& a, const SortKey& b)
{
    if (!a.row || !b.row)
        return 0;
    if (const int order = firstWhere(a.personal, b.personal))
        return order;
    if (const int order = firstWhere(a.row->isCalendarConfigItem, b.row->isCalendarConfigItem))
        return order;
    const bool aRecurring = a.row->isRecurrence();
    const bool bRecurring = b.row->isRecurrence();
    // The flags are negated because firstWhere puts the true side first, and here the
    // non-recurring row leads.
    if (const int order = firstWhere(!aRecurring, !bRecurring))
        return order;
    return aRecurring ? compareTopics(*a.row, *b.row) : compareDated(*a.row, *b.row);
}

} // namespace

void sortUpcomingRows(std::vector<VPMeetingListContentRef>& rows, std::vector<bool>* personal)
{
    std::vector<SortKey> keys;
    keys.reserve(rows.size());
    for (VPMeetingListContentRef& row : rows) {
        // This has to be read before the next line moves the row away; a null row counts as not
        // personal.
        const bool isPersonal = row && row->isPMI();
        keys.push_back({ std::move(row), isPersonal });
    }
    std::stable_sort(keys.begin(), keys.end(), [](const SortKey& a, const SortKey& b) { return compareKeys(a, b) < 0; });
    // Sizes the caller's vector and drops its old content, so the indexed writes below stay in
    // range.
    if (personal)
        personal->assign(keys.size(), false);
    for (size_t i = 0; i < keys.size(); ++i) {
        rows[i] = std::move(keys[i].row);
        if (personal)
            (*personal)[i] = keys[i].personal;
    }
}

} // namespace meetinglist
