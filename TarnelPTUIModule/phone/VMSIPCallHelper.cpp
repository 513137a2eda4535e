#include "phone/VMSIPCallHelper.h"

std::shared_ptr<VMSIPCallHelper> VMSIPCallHelper::create() { return std::shared_ptr<VMSIPCallHelper>(new VMSIPCallHelper()); }
