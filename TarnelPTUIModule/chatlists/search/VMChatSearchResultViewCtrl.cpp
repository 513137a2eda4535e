// The results page is not built yet: nothing makes one unless a test put its
// maker in place, and a platform reset forgets that maker.
#include "chatlists/VMChatSearchResultViewCtrl.h"

#include <utility>

#include "base/Singleton.h"

namespace {

VMChatSearchResultViewCtrl::Maker& resultPageMaker()
{
    static VMChatSearchResultViewCtrl::Maker maker = [] {
        base::SingletonRegistry::add([] { resultPageMaker() = nullptr; });
        return VMChatSearchResultViewCtrl::Maker {};
    }();
    return maker;
}

} // namespace

std::shared_ptr<VMChatSearchResultViewCtrl> VMChatSearchResultViewCtrl::create()
{
    const Maker& maker = resultPageMaker();
    return maker ? maker() : nullptr;
}

void VMChatSearchResultViewCtrl::setMakerForTesting(Maker maker) { resultPageMaker() = std::move(maker); }
