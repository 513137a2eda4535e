#pragma once

#include "qorlib/SlotIndex.h"

// The slot helper under the name the slot-order tests use.
namespace Qor::test {

using Qor::kNotVirtual;
using Qor::slotIndex;

} // namespace Qor::test
