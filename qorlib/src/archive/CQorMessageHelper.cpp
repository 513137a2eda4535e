/*
 * Chains completion, encoding and wrapping; a null archive, a missing essential field or an
 * exceeded limit gives a null message.
 */
#include "qorlib/CQorMessageHelper.h"

namespace Qor {

std::unique_ptr<QorMQ_Msg> CQorMessageHelper::FlatternToMsg(const CQorArchiveObjHelper* archive, int32_t type)
{
    const auto record = archive ? archive->CompletedRecord(type) : std::nullopt;
    auto bytes = record ? Archive::EncodeArchiveRecord(*record) : std::nullopt;
    if (!bytes)
        return nullptr;
    return std::make_unique<QorMQ_Msg>(type, std::move(*bytes));
}

} // namespace Qor
