#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "chatlists/VMGroupSettingItem.h"

// The rows of the group notification exceptions window, built apart from the
// window so that they can be built off the main thread: groups with their own
// rule first, then the marker "Separator", then the other groups, each part
// by name ignoring case. Pure functions over the values given.
namespace group_setting_rows {

inline constexpr const char* kSeparator = "Separator";

using Items = std::vector<std::shared_ptr<VMGroupSettingItem>>;
// A group, or the separator text.
using Row = std::variant<std::shared_ptr<VMGroupSettingItem>, std::string>;
using Rows = std::vector<Row>;

struct RowList {
    Rows rows;        // with the separator
    Items groups;     // the same groups without it: the base of searches
    std::set<std::string> exceptionIds;
};

// Sorted by group name, ignoring case; equal names keep their order.
Items sortedByName(Items items);

// The window's row list from every group the user is in and the groups with
// an exception. The separator comes only when some group has none.
RowList buildRowList(const Items& allGroups, const Items& exceptionGroups);

// The groups whose name contains `text`, ignoring case and accents.
Items matching(const Items& groups, std::string_view text);

// The search rows of the matches, built like the row list.
Rows searchRows(const Items& matches, const std::set<std::string>& exceptionIds);

} // namespace group_setting_rows
