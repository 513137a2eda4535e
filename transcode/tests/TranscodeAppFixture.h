#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TranscodeTestSupport.h"
#include "base/CodeBundle.h"
#include "transcode/AppDelegate.h"
#include "transcode/TranscodeWindowController.h"
#include "ui/Alert.h"
#include "ui/SavePanel.h"
#include "ui/Workspace.h"
#include "ui/test/UITest.h"

namespace transcode::test {

// The converter as a program sees it, inside one test: a fresh application
// whose termination is recorded instead of ending the process, a workspace
// that records what it is asked to open, alerts answered by a script that
// records them, the user's home in the temporary folder, and the media
// bundle found beside the converter's bundle in the build tree (or, with
// useNoMediaBundle, nowhere).
class TranscodeAppTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        m_home = std::make_unique<base::test::ScopedEnvironment>("HOME", tempDir().string());
        base::CodeBundle::setMainBundlePath(builtMainBundle());
        app().setTerminationHandler([this] { ++terminations; });
        ui::Workspace::sharedWorkspace()->setOpener([this](const ui::OpenRequest& request) {
            opened.push_back(request.target);
            return true;
        });
        ui::Alert::setScript([this](ui::Alert& alert) {
            alerts.push_back(alert.messageText());
            return alertAnswer ? alertAnswer(alert) : ui::kAlertFirstButtonReturn;
        });
    }

    void TearDown() override
    {
        delegate.reset();
        ui::Alert::setScript(nullptr);
        ui::SavePanel::setScript(nullptr);
        if (auto* workspace = ui::Workspace::sharedWorkspace())
            workspace->setOpener(nullptr);
        base::CodeBundle::resetMainBundlePath();
        m_home.reset();
        UITest::TearDown();
    }

    void useNoMediaBundle() { base::CodeBundle::setMainBundlePath(tempDir() / "Elsewhere" / "Transcode.app"); }

    // Launches as the program does: the delegate makes the controller, the
    // system's open-file requests arrive, then launching finishes.
    void launch(std::vector<std::string> arguments, const std::vector<std::string>& openFiles = {})
    {
        arguments.insert(arguments.begin(), "transcode");
        delegate = AppDelegate::create(arguments);
        app().setDelegate(delegate);
        delegate->applicationWillFinishLaunching(app());
        controller = delegate->transcodeWindowController();
        app().openFiles(openFiles);
        app().finishLaunching();
    }

    // A controller made as the delegate makes it, without launching.
    void makeController()
    {
        delegate = AppDelegate::create({ "transcode" });
        app().setDelegate(delegate);
        delegate->initObjects();
        controller = delegate->transcodeWindowController();
    }

    std::vector<std::string> queuedPaths() const
    {
        std::vector<std::string> paths;
        if (controller && controller->filesArray())
            for (const auto& file : *controller->filesArray())
                paths.push_back(file->fileName());
        return paths;
    }

    static std::string normal(const std::string& path) { return std::filesystem::path(path).lexically_normal().string(); }

    std::shared_ptr<AppDelegate> delegate;
    std::shared_ptr<TranscodeWindowController> controller;
    int terminations { 0 };
    std::vector<std::string> opened;
    std::vector<std::string> alerts;
    std::function<ui::ModalResponse(ui::Alert&)> alertAnswer;

private:
    std::unique_ptr<base::test::ScopedEnvironment> m_home;
};

} // namespace transcode::test
