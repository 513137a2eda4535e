#pragma once

#include <cstdint>
#include <memory>

#include "qorlib/CQorArchiveObjHelper.h"
#include "qorlib/QorMQ_Msg.h"

namespace Qor {

// Turns archives into queue messages.
class CQorMessageHelper {
public:
    // A new queue message holding the flattened output archive under `type`;
    // null for a null or input archive, one without a definition, or one that
    // misses an essential field.
    static std::unique_ptr<QorMQ_Msg> FlatternToMsg(const CQorArchiveObjHelper* archive, int32_t type);
};

} // namespace Qor
