#pragma once

#include <vector>

#include "business/GOOGCalendarEvent.h"

using GOOGCalendarEventList = std::vector<GOOGCalendarEvent_s>;
