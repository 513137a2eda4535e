// The four entry points of the bundle, the only symbols it exports (dvx.map).

#include <memory>
#include <vector>

extern "C" {
#include <libavutil/log.h>
}

#include "RecorderDirector.h"
#include "dvx/ttn_transcode.h"

namespace {

// The directors made by this bundle; all calls come from the main thread.
std::vector<std::shared_ptr<dvx::RecorderDirector>>& directors()
{
    static std::vector<std::shared_ptr<dvx::RecorderDirector>> all;
    return all;
}

} // namespace

extern "C" int32_t TTN_INIT_DVX()
{
    av_log_set_level(AV_LOG_ERROR);
    return 0;
}

extern "C" int32_t TTN_UNINIT_DVX()
{
    // A heartbeat in progress keeps its directors until it returns.
    directors().clear();
    return 0;
}

extern "C" int32_t TTNCreateRecoderDirector(int32_t, ttn_recorder_director_it** director)
{
    if (!director)
        return -1;
    auto made = std::make_shared<dvx::RecorderDirector>();
    directors().push_back(made);
    *director = made.get();
    return 0;
}

extern "C" void TTNMediaClientHeartBeat()
{
    // A copy: a sink may end the bundle (TTN_UNINIT_DVX) from inside the call.
    auto current = directors();
    for (const auto& director : current)
        director->heartBeat();
}
