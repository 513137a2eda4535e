#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"
#include "ui/ApplicationDelegate.h"

class TranscodeWindowController;

// The converter's application delegate: makes the progress window controller
// as launching begins, hands it the command line once launching is done and
// the files the system asks to open, and cleans it up at termination.
class AppDelegate : public base::Object, public ui::ApplicationDelegate {
public:
    // `arguments` is the process's argument list, the program first.
    static std::shared_ptr<AppDelegate> create(std::vector<std::string> arguments);
    ~AppDelegate() override;

    // Called by the program before open-file requests and the end of launching.
    void applicationWillFinishLaunching(ui::Application& application);
    void initObjects();
    void applicationDidFinishLaunching(ui::Application& application) override;
    bool applicationOpenFile(ui::Application& application, const std::string& path) override;
    void applicationWillTerminate(ui::Application& application) override;

    // What the program exits with: 1 once a conversion of this run failed, else 0.
    int exitCode() const;

    std::shared_ptr<TranscodeWindowController> transcodeWindowController() const { return m_transcodeWindowController; }
    void setTranscodeWindowController(std::shared_ptr<TranscodeWindowController> controller);

private:
    explicit AppDelegate(std::vector<std::string> arguments);
    void cleanUpController();

    std::vector<std::string> m_arguments;
    std::shared_ptr<TranscodeWindowController> m_transcodeWindowController;
    bool m_failed { false };
};
