#pragma once

namespace Qor {

// Boolean policy values that the business layer (or a test) has put in the
// process's memory, by policy id.
bool QueryBooleanPolicyValueFromMemory(int policyId, bool defaultValue = false);
void SetBooleanPolicyValueInMemory(int policyId, bool value);
void ClearPolicyValuesInMemory();

} // namespace Qor
