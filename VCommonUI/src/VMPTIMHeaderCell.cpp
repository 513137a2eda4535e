#include "VCommonUI/VMPTIMHeaderCell.h"

#include "VCommonUI/VMDateAdditions.h"
#include "VCommonUI/VPBundleHelper.h"

std::shared_ptr<VMPTIMHeaderCell> VMPTIMHeaderCell::create()
{
    return std::shared_ptr<VMPTIMHeaderCell>(new VMPTIMHeaderCell());
}

std::string VMPTIMHeaderCell::tooltip() const
{
    if (!m_editTime)
        return {};
    return VPBundleHelper::localizedString("Edited") + " " + VMDateAdditions::stringWithPattern(*m_editTime, "hh:mm a");
}

std::shared_ptr<VMPTNewIMHeaderCell> VMPTNewIMHeaderCell::create()
{
    return std::shared_ptr<VMPTNewIMHeaderCell>(new VMPTNewIMHeaderCell());
}
