/*
 * Sets tag, title and flag image together, so that all three name one country.
 */
#include "core/InviteCountryFlagButtonPSO.h"

#include "VCommonUI/VPBundleHelper.h"

void initPSOCountryFlagButton(ui::Button& countryButton)
{
    countryButton.setTag(86);
    countryButton.setTitle("China");
    countryButton.setImage(VPBundleHelper::resBundleImageForResource("CN", "png"));
}
