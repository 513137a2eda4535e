// The results page is not built yet: nothing makes one unless a test put its
// maker in place.
#include "chatlists/VMChatSearchResultViewCtrl.h"

#include <utility>

#include "base/ReplaceableFactory.h"

namespace {

base::ReplaceableFactory<VMChatSearchResultViewCtrl>& resultPageFactory()
{
    static base::ReplaceableFactory<VMChatSearchResultViewCtrl> factory;
    return factory;
}

} // namespace

std::shared_ptr<VMChatSearchResultViewCtrl> VMChatSearchResultViewCtrl::create() { return resultPageFactory().make(); }

void VMChatSearchResultViewCtrl::setMakerForTesting(Maker maker) { resultPageFactory().setForTesting(std::move(maker)); }
