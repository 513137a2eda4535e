// The destination picker is not built yet: nothing makes one unless a test
// put its maker in place.
#include "emoji/VMShareTokenFieldController.h"

#include <utility>

#include "base/ReplaceableFactory.h"

namespace {

base::ReplaceableFactory<VMShareTokenFieldController>& pickerFactory()
{
    static base::ReplaceableFactory<VMShareTokenFieldController> factory;
    return factory;
}

} // namespace

std::shared_ptr<VMShareTokenFieldController> VMShareTokenFieldController::create() { return pickerFactory().make(); }

void VMShareTokenFieldController::setMakerForTesting(Maker maker) { pickerFactory().setForTesting(std::move(maker)); }
