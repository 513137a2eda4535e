/*
 * Ties the application's lifecycle to one transcode window controller. The controller is made
 * before launching finishes, so that a request to open a file finds it in place; it gets the
 * launch arguments once launching has finished, and is cleaned up at termination or on
 * destruction. Whether a conversion failed is kept apart from the controller, so the exit code
 * still holds after the controller is gone.
 */
#include "transcode/AppDelegate.h"

#include "transcode/TranscodeLog.h"
#include "transcode/TranscodeWindowController.h"

std::shared_ptr<AppDelegate> AppDelegate::create(std::vector<std::string> arguments)
{
    return std::shared_ptr<AppDelegate>(new AppDelegate(std::move(arguments)));
}

AppDelegate::AppDelegate(std::vector<std::string> arguments)
    : m_arguments(std::move(arguments))
{
}

AppDelegate::~AppDelegate() { cleanUpController(); }

void AppDelegate::setTranscodeWindowController(std::shared_ptr<TranscodeWindowController> controller)
{
    m_transcodeWindowController = std::move(controller);
}

void AppDelegate::applicationWillFinishLaunching(ui::Application&)
{
    transcodeLog("[Transcode applicationWillFinishLaunching]");
    initObjects();
}

void AppDelegate::initObjects() { setTranscodeWindowController(TranscodeWindowController::create()); }

void AppDelegate::applicationDidFinishLaunching(ui::Application&)
{
    transcodeLog("[Transcode applicationDidFinishLaunching]");
    // Held here: the launch may end the program, which lets go of the controller.
    if (auto controller = m_transcodeWindowController)
        controller->initTranscodeParams(m_arguments);
}

bool AppDelegate::applicationOpenFile(ui::Application&, const std::string& path)
{
    transcodeLog("[Transcode openFile], fileName:" + path);
    auto controller = m_transcodeWindowController;
    return controller && controller->applicationOpenFile(path);
}

void AppDelegate::applicationWillTerminate(ui::Application&)
{
    transcodeLog("[Transcode applicationWillTerminate]");
    cleanUpController();
}

void AppDelegate::cleanUpController()
{
    // Moving the pointer out empties the member first, so the destructor's call after a
    // termination finds null and cleans nothing twice. The failure flag is taken before the
    // controller is let go.
    if (auto controller = std::move(m_transcodeWindowController)) {
        m_failed = m_failed || controller->hasFailed();
        controller->cleanUp();
    }
}

int AppDelegate::exitCode() const
{
    const bool failed = m_failed || (m_transcodeWindowController && m_transcodeWindowController->hasFailed());
    return failed ? 1 : 0;
}
