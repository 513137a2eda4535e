#include "phone/VMSIPConfiguration.h"

std::shared_ptr<VMSIPConfiguration> VMSIPConfiguration::create()
{
    return std::shared_ptr<VMSIPConfiguration>(new VMSIPConfiguration());
}
