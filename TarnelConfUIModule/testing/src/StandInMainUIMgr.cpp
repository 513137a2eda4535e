#include "confui/test/StandInMainUIMgr.h"

#include "meetingwindow/VMMainUIFactory.h"

namespace confui::test {

std::shared_ptr<StandInMainUIMgr> StandInMainUIMgr::create(std::shared_ptr<VMMainUIFactory> factory)
{
    return std::shared_ptr<StandInMainUIMgr>(new StandInMainUIMgr(factory ? std::move(factory) : VMMainUIFactory::create()));
}

} // namespace confui::test
