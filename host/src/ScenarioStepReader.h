#pragma once

#include <string>

#include "base/Value.h"
#include "host/ScenarioStep.h"

namespace host {

// Reads a scenario step that acts as the user ("do") or checks ("expect"),
// all but its time; a fault throws the reader's error (see ScenarioJson.h)
// with `where` in front.
UserAction readUserAction(const base::Dictionary& json, const std::string& where);
Expectation readExpectation(const base::Dictionary& json, const std::string& where);

} // namespace host
