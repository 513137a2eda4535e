/*
 * Turns lists of groups into table rows: exceptions first, a separator string when other groups
 * follow, then those others. buildRowList splits the full list by the ids of the exceptions and
 * keeps both the rows and the same groups without the separator. That flat list can go through
 * matching, and searchRows splits the matches again by the same id set. Both row builders end in
 * joined, so the list and the search have one shape.
 */
#include "emoji/groupsetting/GroupSettingRows.h"

#include <algorithm>

#include "base/Strings.h"
#include "base/TextCompare.h"

namespace group_setting_rows {

namespace {

// Exceptions (sorted), the separator when others follow, then the others (sorted).
Rows joined(const Items& exceptions, const Items& others)
{
    Rows rows;
    rows.reserve(exceptions.size() + others.size() + 1);
    rows.insert(rows.end(), exceptions.begin(), exceptions.end());
    // Exceptions A and B with another group C give A, B, Separator, C. With no exceptions the
    // separator is the first row.
    if (!others.empty())
        rows.emplace_back(std::string(kSeparator));
    rows.insert(rows.end(), others.begin(), others.end());
    return rows;
}

} // namespace

Items sortedByName(Items items)
{
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        return base::caseInsensitiveCompare(a->groupName(), b->groupName()) < 0;
    });
    return items;
}

RowList buildRowList(const Items& allGroups, const Items& exceptionGroups)
{
    RowList list;
    const Items exceptions = sortedByName(exceptionGroups);
    for (const auto& group : exceptions)
        list.exceptionIds.insert(group->groupId());
    Items others;
    // A group in both lists shows up once, as an exception, because its id is already in the set.
    for (const auto& group : allGroups)
        if (!list.exceptionIds.contains(group->groupId()))
            others.push_back(group);
    others = sortedByName(std::move(others));
    list.rows = joined(exceptions, others);
    list.groups = exceptions;
    list.groups.insert(list.groups.end(), others.begin(), others.end());
    return list;
}

Items matching(const Items& groups, std::string_view text)
{
    constexpr auto options = base::CompareOptions::CaseInsensitive | base::CompareOptions::DiacriticInsensitive;
    Items matches;
    for (const auto& group : groups)
        if (base::containsString(group->groupName(), text, options))
            matches.push_back(group);
    return matches;
}

Rows searchRows(const Items& matches, const std::set<std::string>& exceptionIds)
{
    Items exceptions;
    Items others;
    for (const auto& group : matches)
        (exceptionIds.contains(group->groupId()) ? exceptions : others).push_back(group);
    return joined(sortedByName(std::move(exceptions)), sortedByName(std::move(others)));
}

} // namespace group_setting_rows
