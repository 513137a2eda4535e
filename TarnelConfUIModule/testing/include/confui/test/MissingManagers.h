#pragma once

#include <string_view>

namespace confui::test {

// The in-meeting fixtures' missing-manager reporter (see
// core/MeetingManagers.h): a held manager that a live meeting answers null
// for fails the running test with the manager's name, unless the project's
// list of what is still declared names it as "managers.<name>".
void failOnMissingManager(std::string_view name);

// Whether the project's declared list names the doorway accessor `name`.
bool isDeclaredManager(std::string_view name);

} // namespace confui::test
