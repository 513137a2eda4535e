/*
 * Uses plain new because the constructor is protected, out of make_shared's reach.
 */
#include "core/VPSettingHelperAdapter.h"

std::shared_ptr<VPSettingHelperAdapter> VPSettingHelperAdapter::create()
{
    return std::shared_ptr<VPSettingHelperAdapter>(new VPSettingHelperAdapter());
}
