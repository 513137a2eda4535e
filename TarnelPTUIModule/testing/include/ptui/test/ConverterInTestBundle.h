#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/CodeBundle.h"
#include "mainwindow/PTTranscodeLauncher.h"
#include "ui/Workspace.h"

namespace ptui::test {

// The recording converter in an application bundle of the test's own: while
// the object lives the main bundle lies in `folder` with the converter among
// its private frameworks, and the workspace records each program it is asked
// to start (its arguments) instead of starting it. The module's own launcher
// finds the converter there and starts it as in the running client.
class ConverterInTestBundle {
public:
    explicit ConverterInTestBundle(const std::filesystem::path& folder)
    {
        base::CodeBundle::setMainBundlePath(folder / "Host.app");
        const std::filesystem::path converter = base::CodeBundle::executablePath(PTTranscodeLauncher::transcodeAppPath());
        std::filesystem::create_directories(converter.parent_path());
        std::ofstream(converter) << "converter";
        ui::Workspace::sharedWorkspace()->setLauncher(
            [this](const std::filesystem::path&, const std::vector<std::string>& arguments, const std::string&) {
                launches.push_back(arguments);
                return ui::RunningApplicationRef();
            });
    }
    ~ConverterInTestBundle()
    {
        ui::Workspace::sharedWorkspace()->setLauncher(nullptr);
        base::CodeBundle::resetMainBundlePath();
    }
    ConverterInTestBundle(const ConverterInTestBundle&) = delete;
    ConverterInTestBundle& operator=(const ConverterInTestBundle&) = delete;

    // The converter's arguments when it is asked to convert one folder and
    // play it (file id 0).
    static std::vector<std::string> playing(const std::string& folder)
    {
        return PTTranscodeLauncher::transcodeArguments({ folder }, "0", true);
    }

    // The arguments of each start, in order.
    std::vector<std::vector<std::string>> launches;
};

} // namespace ptui::test
