/*
 * Clears a pop-up's data and settles its display time.
 */
#include "chatlists/VPHUDWindowModel.h"

void VPHUDWindowModel::cleanUp()
{
    friendId.clear();
    photoUrl.clear();
    title.clear();
    desc.clear();
    target.reset();
    action = nullptr;
}

// Zero and negative times become 5 seconds.
double VPHUDWindowModel::displaySeconds() const { return fadeoutSeconds > 0 ? fadeoutSeconds : 5.0; }
