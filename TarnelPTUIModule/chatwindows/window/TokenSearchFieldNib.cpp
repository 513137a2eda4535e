// The chat search field's interface file is not built yet: loading it makes
// no field unless a test put its maker in place.
#include "chatwindows/VMChatTokenSearchField.h"

#include <utility>

#include "base/ReplaceableFactory.h"

namespace {

base::ReplaceableFactory<VMChatTokenSearchField>& searchFieldFactory()
{
    static base::ReplaceableFactory<VMChatTokenSearchField> factory;
    return factory;
}

} // namespace

std::shared_ptr<VMChatTokenSearchField> VMChatTokenSearchField::loadFromNib() { return searchFieldFactory().make(); }

void VMChatTokenSearchField::setMakerForTesting(Maker maker) { searchFieldFactory().setForTesting(std::move(maker)); }
