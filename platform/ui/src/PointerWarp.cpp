/*
 * Appends each requested cursor position to one log shared by the whole process and returns a copy
 * of that log on demand; nothing here moves the pointer.
 */
#include "ui/PointerWarp.h"

#include "base/Singleton.h"

namespace ui {
namespace {

struct PointerWarpLog {
    std::vector<Point> warps;
};

base::Singleton<PointerWarpLog>& warpLog()
{
    static base::Singleton<PointerWarpLog> log([] { return std::make_shared<PointerWarpLog>(); });
    return log;
}

} // namespace

void PointerWarp::warpMouseCursorPosition(Point global)
{
    if (PointerWarpLog* log = warpLog().get())
        log->warps.push_back(global);
}

std::vector<Point> PointerWarp::warps()
{
    PointerWarpLog* log = warpLog().get();
    return log ? log->warps : std::vector<Point> {};
}

} // namespace ui
