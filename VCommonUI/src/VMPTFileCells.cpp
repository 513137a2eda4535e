#include "VCommonUI/VMPTFileCells.h"

std::shared_ptr<VMPTSendedFileCell> VMPTSendedFileCell::create()
{
    return std::shared_ptr<VMPTSendedFileCell>(new VMPTSendedFileCell());
}

std::shared_ptr<VMPTSendFileCell> VMPTSendFileCell::create()
{
    return std::shared_ptr<VMPTSendFileCell>(new VMPTSendFileCell());
}
