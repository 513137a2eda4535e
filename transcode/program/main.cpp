// The recording converter. Started by the pre-meeting module with its command
// line (four flags, a file id, then the recording folders), or by the desktop
// with one ".vela" file to open.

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
    std::vector<std::string> arguments(argv, argv + argc);
    auto* app = ui::Application::sharedApplication();
    // On a desktop the windows show and take the mouse; without one, the model alone.
    ui::useWindowSystemFromEnvironment();
    // Termination ends the process, as the platform's does.
    app->setTerminationHandler([] {
        std::fflush(stdout);
        std::exit(EXIT_SUCCESS);
    });
    auto delegate = AppDelegate::create(arguments);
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
