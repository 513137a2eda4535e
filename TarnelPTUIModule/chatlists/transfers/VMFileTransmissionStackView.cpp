// The transfer stack is not built yet: nothing makes one unless a test put
// its maker in place.
#include "chatlists/VMFileTransmissionStackView.h"

#include <utility>

#include "base/Singleton.h"

namespace {

struct StackMaker {
    VMFileTransmissionStackView::Maker maker;
};

StackMaker& stackMaker()
{
    // Forgotten with the rest of the platform state between tests.
    static StackMaker* shared = [] {
        auto* made = new StackMaker();
        base::SingletonRegistry::add([made] { made->maker = nullptr; });
        return made;
    }();
    return *shared;
}

} // namespace

std::shared_ptr<VMFileTransmissionStackView> VMFileTransmissionStackView::create(const std::vector<ui::ViewRef>& views)
{
    const auto& maker = stackMaker().maker;
    return maker ? maker(views) : nullptr;
}

void VMFileTransmissionStackView::setMakerForTesting(Maker maker) { stackMaker().maker = std::move(maker); }
