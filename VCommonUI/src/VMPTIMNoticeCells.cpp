/*
 * Makes the two notice cells, handing each caller a newly allocated one under shared ownership.
 */
#include "VCommonUI/VMPTIMNoticeCells.h"

std::shared_ptr<VMPTTimedChatSperatorCell> VMPTTimedChatSperatorCell::create()
{
    return std::shared_ptr<VMPTTimedChatSperatorCell>(new VMPTTimedChatSperatorCell());
}

std::shared_ptr<VMPTIMResendCell> VMPTIMResendCell::create()
{
    return std::shared_ptr<VMPTIMResendCell>(new VMPTIMResendCell());
}
