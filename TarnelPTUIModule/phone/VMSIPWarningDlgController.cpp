#include "phone/VMSIPWarningDlgController.h"

std::shared_ptr<VMSIPWarningDlgController> VMSIPWarningDlgController::create()
{
    return std::shared_ptr<VMSIPWarningDlgController>(new VMSIPWarningDlgController());
}

bool VMSIPWarningDlgController::try2ShowDlgBeforeEnterMeeting(const void*, std::function<void()>, bool) { return false; }

void VMSIPWarningDlgController::closeWhenDelegateRelease(const void*) { }
