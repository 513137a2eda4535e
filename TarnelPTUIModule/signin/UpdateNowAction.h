#pragma once

#include <functional>
#include <memory>
#include <utility>

class VPUpdateDownloadWindowController;

// "Update now", wherever a window offers it (the update prompts, About). A
// download window already on screen (this one's own, another prompt's or the
// main window's) is brought forward and nothing new starts; else the
// signed-in main window starts the update; else the offering window's own
// download window, made on first use at the floating level, downloads and
// shows.
class UpdateNowAction {
public:
    using DownloadWindowMaker = std::function<std::shared_ptr<VPUpdateDownloadWindowController>()>;

    // The installer download window of the running client.
    static DownloadWindowMaker defaultDownloadWindowMaker();
    // Centres a visible download window and brings it to the front; false when none is on screen.
    static bool bringRunningDownloadForward();

    void setDownloadWindowMaker(DownloadWindowMaker maker) { m_downloadWindowMaker = std::move(maker); }
    // The update once no download window is on screen.
    void startUpdate();
    void cleanUp();

    VPUpdateDownloadWindowController* downloadWindowcontroller() const { return m_downloadWindowcontroller.get(); }

private:
    std::shared_ptr<VPUpdateDownloadWindowController> m_downloadWindowcontroller;
    DownloadWindowMaker m_downloadWindowMaker { defaultDownloadWindowMaker() };
};
