#pragma once

#include <string>

namespace alternate_host_error {

// The description a refusal with that code gives: the generic incorrect-hosts
// sentence, or for hosts outside the account "ScheduleError_AlterHost_Not_In_Account".
std::string replaceStringWithErrorCode(int code);

// The refused-hosts text for the error string, the generic sentence replaced
// by the code's own description.
std::string displayErrorForResult(int code, const std::string& error);

} // namespace alternate_host_error
