#pragma once

// A chat pane shown as the current tab of a real chat window over the
// simulated messenger, for the benchmarks of the pane.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "PreMeetingBenchModule.h"

#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatWindowController.h"
#include "sim/SimChatSession.h"
#include "sim/SimMessenger.h"
#include "sim/SimPTApp.h"
#include "ui/Geometry.h"
#include "ui/Window.h"

namespace chat_pane_bench {

// The chat window hosting the bench's pane: a real window, showing that session.
class BenchChatWindowHost final : public VMChatWindowController {
public:
    explicit BenchChatWindowHost(std::string shown)
        : m_shown(std::move(shown))
    {
    }
    void loadWindow() override { setWindow(ui::Window::create(ui::Rect(0, 0, 900, 600), ui::WindowStyle::Titled)); }
    bool isViewVisable(const std::string& sessionID) override { return sessionID == m_shown; }

private:
    std::string m_shown;
};

// The pre-meeting module brought up as the host does, with one chat of the
// simulated messenger whose pane is the chat window's shown tab, the window
// being main. The layer only counts its calls; `prepare` sets the session's
// answers before the pane is made.
class ShownChatPane {
public:
    explicit ShownChatPane(const std::string& sessionID,
                           const std::function<void(sim::SimChatSession&)>& prepare = {})
    {
        auto& messenger = m_module.layer().ptApp().messenger();
        messenger.setMyself("me@x");
        m_session = &messenger.addSession(Qor::CStringT<char>(sessionID));
        if (prepare)
            prepare(*m_session);
        m_module.layer().calls().setCountOnly(true);
        m_host = std::make_shared<BenchChatWindowHost>(sessionID);
        m_pane = m_host->createViewControllerWithSessionID(sessionID, false);
        m_host->addSessionWithViewController(m_pane);
        m_host->window()->makeKeyAndOrderFront();
    }
    ~ShownChatPane()
    {
        m_pane->cleanUp();
        m_pane.reset();
        m_host.reset();
        m_module.shutDown();
    }
    ShownChatPane(const ShownChatPane&) = delete;
    ShownChatPane& operator=(const ShownChatPane&) = delete;

    VMChatViewController& pane() { return *m_pane; }
    PreMeetingBenchModule& module() { return m_module; }
    sim::SimChatSession& session() { return *m_session; }

private:
    PreMeetingBenchModule m_module;
    sim::SimChatSession* m_session { nullptr };
    std::shared_ptr<BenchChatWindowHost> m_host;
    std::shared_ptr<VMChatViewController> m_pane;
};

} // namespace chat_pane_bench
