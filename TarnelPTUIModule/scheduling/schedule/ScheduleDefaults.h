#pragma once

#include <optional>
#include <string>

#include "base/UserDefaults.h"
#include "ui/Button.h"
#include "ui/ControlState.h"

namespace schedule_defaults {

constexpr const char* kUsePMIKey = "VPScheduleMeetingUsePMIKey";
constexpr const char* kEnableCNMeetingKey = "VPScheduleEnableCNMeetingKey";
constexpr const char* kSpecifiedDomainsListKey = "SpecifiedDomainsListOption";
constexpr const char* kLastSelectedCalendarTypeKey = "LastSelectedCalendarType";

// A stored "ON"/"OFF" switch: on when present and not "OFF".
inline bool switchIsOn(const char* key)
{
    auto* defaults = base::UserDefaults::standardUserDefaults();
    auto value = defaults ? defaults->stringForKey(key) : std::nullopt;
    return value && *value != "OFF";
}

// A stored flag: its value when present, else `absent`.
inline bool flagOr(const char* key, bool absent)
{
    auto* defaults = base::UserDefaults::standardUserDefaults();
    if (!defaults || defaults->objectForKey(key).isNull())
        return absent;
    return defaults->boolForKey(key);
}

inline bool isOn(const ui::ButtonRef& button) { return button->state() == ui::ControlState::On; }

inline ui::ControlState stateOf(bool on) { return on ? ui::ControlState::On : ui::ControlState::Off; }

} // namespace schedule_defaults
