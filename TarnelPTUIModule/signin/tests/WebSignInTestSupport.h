#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/NotificationRecorder.h"
#include "base/test/RunLoopWait.h"
#include "net/test/LoopbackServer.h"
#include "net/test/TestCertificate.h"
#include "ui/Workspace.h"
#include "web/WebFrame.h"
#include "web/WebView.h"

namespace signin::test {

// A secure sign-in site on the loopback address (https://127.0.0.1:port)
// whose test authority a web view can be told to trust.
class SecureSite {
public:
    explicit SecureSite(const std::filesystem::path& folder)
        : m_certificate(makeCertificate(folder))
    {
        EXPECT_TRUE(m_certificate.has_value());
        if (m_certificate) {
            EXPECT_TRUE(m_server.useTls(m_certificate->certificateFile, m_certificate->keyFile));
        }
        EXPECT_TRUE(m_server.start());
    }
    ~SecureSite() { m_server.stop(); }
    SecureSite(const SecureSite&) = delete;
    SecureSite& operator=(const SecureSite&) = delete;

    net::test::LoopbackServer& server() { return m_server; }
    // "https://127.0.0.1:port"
    std::string origin() const { return m_server.url(""); }
    std::string url(std::string_view path) const { return m_server.url(path); }
    void trustIn(web::WebView& view) const
    {
        if (m_certificate)
            view.setCertificateAuthorityFile(m_certificate->certificateFile);
    }

private:
    static std::optional<net::test::TestCertificate> makeCertificate(const std::filesystem::path& folder)
    {
        std::filesystem::create_directories(folder);
        return net::test::TestCertificate::create(folder);
    }

    std::optional<net::test::TestCertificate> m_certificate;
    net::test::LoopbackServer m_server;
};

// Waits (serving the loader's threads, without moving the clock) until the
// web view has no load under way.
inline bool waitForLoadOf(web::WebView& view)
{
    return base::test::runUntil([&] { return !view.isLoading(); });
}

// Loads the address into the view and waits for the load to end.
inline void loadInto(web::WebView& view, const std::string& url)
{
    view.mainFrame()->loadRequest(web::URLRequest::requestWithURL(url));
    EXPECT_TRUE(waitForLoadOf(view));
}

// Addresses the workspace was asked to open in the browser.
class BrowserRecorder {
public:
    BrowserRecorder()
    {
        ui::Workspace::sharedWorkspace()->setOpener([this](const ui::OpenRequest& request) {
            opened.push_back(request.target);
            return true;
        });
    }
    ~BrowserRecorder() { ui::Workspace::sharedWorkspace()->setOpener(nullptr); }
    BrowserRecorder(const BrowserRecorder&) = delete;
    BrowserRecorder& operator=(const BrowserRecorder&) = delete;

    std::vector<std::string> opened;
};

} // namespace signin::test
