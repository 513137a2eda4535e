/*
 * Runs an external capture program and hands back its wait status. The program's output is read to
 * the end, and if the clipboard argument was among those passed, that output is decoded as a
 * picture and put on the general pasteboard. The program path is shared state guarded by the
 * mutex.
 */
#include "ui/ScreenCaptureTool.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "ChildProcess.h"
#include "base/Log.h"
#include "base/Singleton.h"
#include "ui/BitmapImageRep.h"
#include "ui/Image.h"
#include "ui/Pasteboard.h"

namespace ui {

namespace {

void putPictureOnPasteboard(const std::string& output)
{
    if (output.empty())
        return;
    // Decoding comes before clearContents, so output that is no picture leaves the pasteboard as
    // it was.
    auto image = Image::imageWithData(base::Bytes(output.begin(), output.end()));
    if (!image) {
        base::Log::warning("ui", "screen capture: the program's output is not a picture");
        return;
    }
    auto* pasteboard = Pasteboard::generalPasteboard();
    pasteboard->clearContents();
    pasteboard->writeImage(*image);
}

} // namespace

ScreenCaptureTool* ScreenCaptureTool::sharedTool()
{
    static base::Singleton<ScreenCaptureTool> instance([] { return std::make_shared<ScreenCaptureTool>(); });
    return instance.get();
}

std::filesystem::path ScreenCaptureTool::program() const
{
    std::lock_guard lock(m_mutex);
    return m_program;
}

void ScreenCaptureTool::setProgram(std::filesystem::path program)
{
    std::lock_guard lock(m_mutex);
    // An empty path brings back the default program.
    m_program = program.empty() ? std::filesystem::path(kDefaultProgram) : std::move(program);
}

std::optional<int> ScreenCaptureTool::runAndWait(const std::vector<std::string>& arguments)
{
    // Takes a copy of the path, so the mutex is not held while the program runs.
    const auto path = program().string();
    int output = -1, error = 0;
    auto pid = childprocess::spawnWithOutput(path, arguments, output, error);
    // No value means the program never started; one that ran and failed still gives its status.
    if (!pid) {
        base::Log::error("ui", "screen capture: cannot start " + path + ": " + std::strerror(error));
        return std::nullopt;
    }
    // Read to the end before waiting: a large picture would fill the pipe
    // and the program would never end.
    std::string picture = childprocess::readToEnd(output, kMaxPictureBytes);
    int status = childprocess::waitForEnd(*pid);
    if (std::find(arguments.begin(), arguments.end(), kClipboardArgument) != arguments.end())
        putPictureOnPasteboard(picture);
    return status;
}

} // namespace ui
