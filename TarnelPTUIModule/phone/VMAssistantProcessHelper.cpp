#include "phone/VMAssistantProcessHelper.h"

#include "base/Singleton.h"

namespace {
std::shared_ptr<VMAssistantProcessHelper>& sharedAssistantHelper()
{
    static base::Singleton<std::shared_ptr<VMAssistantProcessHelper>> slot(
        [] { return std::make_shared<std::shared_ptr<VMAssistantProcessHelper>>(); });
    return *slot.get();
}
} // namespace

VMAssistantProcessHelper* VMAssistantProcessHelper::sharedInstance() { return sharedAssistantHelper().get(); }

void VMAssistantProcessHelper::setSharedInstance(std::shared_ptr<VMAssistantProcessHelper> helper)
{
    sharedAssistantHelper() = std::move(helper);
}
