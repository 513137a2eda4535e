/*
 * Reads the screen reader and full keyboard access settings afresh on each call, answering false
 * without system information.
 */
#include "VCommonUI/VMAXHelper.h"

#include "ui/SystemInfo.h"

bool VMAXHelper::isVoiceOverOn()
{
    auto* info = ui::SystemInfo::shared();
    return info && info->isScreenReaderEnabled();
}

bool VMAXHelper::isTabToAllControlOptionOn()
{
    auto* info = ui::SystemInfo::shared();
    return info && info->isFullKeyboardAccessEnabled();
}
