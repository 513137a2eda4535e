// The recording converter. Started by the pre-meeting module with its command
// line (four flags, a file id, then the recording folders), or by the desktop
// with one ".vela" file to open.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/RunLoop.h"
#include "transcode/AppDelegate.h"
#include "transcode/TranscodeLog.h"
#include "ui/Application.h"
#include "ui/WindowSystemBackend.h"

int main(int argc, char* argv[])
{
    installTranscodeLogSink();
    // A file-size limit makes the write fail (EFBIG) instead of killing the
    // process: the conversion then fails as any write failure does, tells the
    // user and leaves no partial file behind.
    std::signal(SIGXFSZ, SIG_IGN);
    std::vector<std::string> arguments(argv, argv + argc);
    auto* app = ui::Application::sharedApplication();
    // On a desktop the windows show and take the mouse; without one, the model alone.
    ui::useWindowSystemFromEnvironment();
    auto delegate = AppDelegate::create(arguments);
    // Termination ends the process, as the platform's does; a run in which a
    // conversion failed exits with 1.
    std::weak_ptr<AppDelegate> weakDelegate = delegate;
    app->setTerminationHandler([weakDelegate] {
        std::fflush(stdout);
        auto alive = weakDelegate.lock();
        std::exit(alive ? alive->exitCode() : EXIT_SUCCESS);
    });
    app->setDelegate(delegate);
    delegate->applicationWillFinishLaunching(*app);
    // The desktop entry passes the opened file as the one argument: the
    // system's request to open it, delivered before launching ends.
    if (arguments.size() == 2)
        app->openFiles({ arguments[1] });
    app->finishLaunching();
    base::RunLoop::main()->run();
    return EXIT_SUCCESS;
}
