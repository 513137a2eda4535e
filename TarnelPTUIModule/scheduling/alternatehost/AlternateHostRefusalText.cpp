/*
 * Picks the sentence shown for refused alternative hosts. The helper builds the generic sentence
 * plus the hosts, and displayErrorForResult swaps in the code's own sentence.
 */
#include "scheduling/alternatehost/AlternateHostRefusalText.h"

#include "VCommonUI/VPBundleHelper.h"
#include "base/Strings.h"
#include "scheduling/VMAlternateHostHelper.h"
#include "scheduling/alternatehost/AlternateHostErrorText.h"

namespace alternate_host_error {

std::string replaceStringWithErrorCode(int code)
{
    if (code == kResultAlternativeHostsNotInAccount)
        return VPBundleHelper::localizedString("ScheduleError_AlterHost_Not_In_Account");
    return VPBundleHelper::localizedString("LN_Schedule_Failed_Incorrect_Alternative_Hosts_Description_18144");
}

std::string displayErrorForResult(int code, const std::string& error)
{
    auto* helper = VMAlternateHostHelper::sharedInstance();
    std::string text = helper ? helper->getAlternateHostDisplayError(error) : std::string();
    // Other codes keep the generic sentence. The search string must match the sentence that
    // getAlternateHostDisplayError put in; a missing helper leaves the text empty.
    if (code == kResultAlternativeHostsNotInAccount)
        text = base::stringByReplacingOccurrencesOfString(
            text, VPBundleHelper::localizedString("LN_Schedule_Failed_Incorrect_Alternative_Hosts_Description_18144"),
            replaceStringWithErrorCode(code));
    return text;
}

} // namespace alternate_host_error
