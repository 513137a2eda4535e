// The process-wide pool of idle thumbnail tiles.
#include <algorithm>
#include <vector>

#include "base/Dispatch.h"
#include "base/RunLoop.h"
#include "base/Singleton.h"
#include "video/thumbnails/VMThumbnailVideoView.h"

namespace {

struct ThumbnailTilePool {
    std::vector<VMThumbnailVideoViewRef> tiles;
};

// The pool sits behind a function-local static, so it is set up on first use; callers still check
// get() for null.
base::Singleton<ThumbnailTilePool>& thumbnailTilePool()
{
    static base::Singleton<ThumbnailTilePool> singleton([] { return std::make_shared<ThumbnailTilePool>(); });
    return singleton;
}

} // namespace

VMThumbnailVideoViewRef VMThumbnailVideoView::getNewVideoView()
{
    if (!base::RunLoop::isMainThread())
        return nullptr;
    auto* pool = thumbnailTilePool().get();
    // With no idle tile to hand out, a new 16 by 9 one is made for user id 0.
    if (!pool || pool->tiles.empty())
        return create(ui::Rect(0, 0, 16, 9), 0);
    // The longest-waiting tile goes first: after A and then B are recycled, A is returned.
    auto tile = pool->tiles.front();
    pool->tiles.erase(pool->tiles.begin());
    tile->resetVideoView();
    return tile;
}

void VMThumbnailVideoView::recyclingVideoView(const VMThumbnailVideoViewRef& view)
{
    base::dispatch::mainSync([&view] {
        auto* pool = thumbnailTilePool().get();
        if (!view || !pool)
            return;
        view->stopShowingVideo();
        view->resetVideoView();
        // A tile recycled twice must stay in the pool once, or two later callers would be given
        // the same view.
        if (std::find(pool->tiles.begin(), pool->tiles.end(), view) == pool->tiles.end())
            pool->tiles.push_back(view);
        if (view->superview())
            view->removeFromSuperview();
    });
}

void VMThumbnailVideoView::cleanUpVideoViewPool()
{
    base::dispatch::mainSync([] {
        auto* pool = thumbnailTilePool().get();
        if (!pool)
            return;
        // The tiles are moved to a local list before cleanup, so the pool is already empty while
        // they are torn down and the loop does not walk the shared vector.
        auto tiles = std::move(pool->tiles);
        pool->tiles.clear();
        for (const auto& tile : tiles)
            tile->cleanUp();
    });
}

size_t VMThumbnailVideoView::videoViewPoolCount()
{
    auto* pool = thumbnailTilePool().get();
    return pool ? pool->tiles.size() : 0;
}
