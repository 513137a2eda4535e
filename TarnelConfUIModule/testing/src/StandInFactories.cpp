#include "confui/test/StandInMainUIFactory.h"
#include "confui/test/StandInUIMgrFactory.h"

namespace confui::test {

std::shared_ptr<StandInUIMgrFactory> StandInUIMgrFactory::create()
{
    return std::shared_ptr<StandInUIMgrFactory>(new StandInUIMgrFactory());
}

std::shared_ptr<StandInMainUIFactory> StandInMainUIFactory::create()
{
    return std::shared_ptr<StandInMainUIFactory>(new StandInMainUIFactory());
}

} // namespace confui::test
