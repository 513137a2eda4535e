#pragma once

#include <functional>

struct ScheduleWindowOutlets;

// Sets every caption of the schedule window's layout; `editionTexts` runs
// right after the join-restriction texts, where an edition adds its own.
void setScheduleWindowTexts(const ScheduleWindowOutlets& outlets, const std::function<void()>& editionTexts);
