#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "chatlists/VMFileTransmissionStackView.h"
#include "chatlists/VMFileTransmissionWindowController.h"
#include "chatlists/tests/FileSharingTestSupport.h"
#include "chatlists/transfers/VMFileTransmissionHeaderView.h"

namespace ptui::test {

// The transfer stack, not built yet: the header on top of the rows, all of
// them shown, or the header alone; what it was given is kept.
class PlainTransmissionStack final : public VMFileTransmissionStackView {
public:
    static std::shared_ptr<PlainTransmissionStack> make(const std::vector<ui::ViewRef>& views)
    {
        std::shared_ptr<PlainTransmissionStack> stack(new PlainTransmissionStack());
        stack->m_views = views;
        return stack;
    }
    void setViews(const std::vector<ui::ViewRef>& views) override { m_views = views; }
    void setHeaderView(const ui::ViewRef& header) override { m_header = header; }
    ui::ViewRef headerView() override { return m_header; }
    uint64_t status() override { return m_status; }
    void zoomToFullSize() override { m_status = 0, update(); }
    void zoomToHeaderOnly() override { m_status = 1, update(); }
    void update() override
    {
        const auto children = subviews();
        for (const auto& child : children)
            child->removeFromSuperview();
        const double headerHeight = m_header ? m_header->frame().size.height : 0;
        const double rows = m_status == 0 ? static_cast<double>(m_views.size()) * VMFileTransmissionItem::kHeight : 0;
        setFrameSize({ VMFileTransmissionItem::kWidth, headerHeight + rows });
        double y = rows;
        if (m_status == 0) {
            for (const auto& row : m_views) {
                y -= VMFileTransmissionItem::kHeight;
                row->setFrameOrigin({ 0, y });
                addSubview(row);
            }
        }
        if (m_header) {
            m_header->setFrameOrigin({ 0, rows });
            addSubview(m_header);
        }
    }
    const std::vector<ui::ViewRef>& views() const { return m_views; }

private:
    PlainTransmissionStack() : VMFileTransmissionStackView(ui::Rect()) { }
    std::vector<ui::ViewRef> m_views;
    ui::ViewRef m_header;
    uint64_t m_status { 0 };
};

// The delegate of the transfer window, telling what it heard.
class RecordingTransmissionOwner final : public VMFileTransmissionWindowControllerDelegate {
public:
    void fileTransmissionWindowControllerDidRenameItem(VMFileTransmissionWindowController&,
                                                       VMFileTransmissionItem& item) override
    {
        heard.push_back("renamed " + item.name());
    }
    void fileTransmissionWindowControllerPerformDeleteItem(VMFileTransmissionWindowController&,
                                                           VMFileTransmissionItem& item) override
    {
        heard.push_back("deleted " + item.name());
    }
    void fileTransmissionWindowControllerPerformShowItem(VMFileTransmissionWindowController&,
                                                         VMFileTransmissionItem& item) override
    {
        heard.push_back("show " + item.name());
    }
    std::vector<std::string> heard;
};

// The sharing fixture with a fresh transfer window over the plain stack, and
// a folder holding a readable "notes.txt" (2,048 bytes) and a "locked.txt"
// that no one may read.
class FileTransmissionTest : public FileSharingTest {
protected:
    void SetUp() override
    {
        FileSharingTest::SetUp();
        VMFileTransmissionStackView::setMakerForTesting(
            [](const std::vector<ui::ViewRef>& views) { return PlainTransmissionStack::make(views); });
        VMFileTransmissionWindowController::setDefaultFileTransmissionWindowController(nullptr);
        std::filesystem::create_directories(folder());
        std::ofstream(readable()) << std::string(2048, 'x');
        std::ofstream(unreadable()) << "secret";
        std::filesystem::permissions(unreadable(), std::filesystem::perms::none);
        transfers().setDelegate(&owner);
    }
    void TearDown() override
    {
        transfers().setDelegate(nullptr);
        VMFileTransmissionWindowController::setDefaultFileTransmissionWindowController(nullptr);
        FileSharingTest::TearDown();
    }

    static VMFileTransmissionWindowController& transfers()
    {
        return *VMFileTransmissionWindowController::defaultFileTransmissionWindowController();
    }
    std::filesystem::path folder() const { return tempDir() / "transfers"; }
    std::string readable() const { return (folder() / "notes.txt").string(); }
    std::string unreadable() const { return (folder() / "locked.txt").string(); }
    std::string missing() const { return (folder() / "gone.txt").string(); }
    // The header shown above the rows.
    std::string headerTitle()
    {
        auto stack = transfers().contentView();
        auto header = stack ? std::dynamic_pointer_cast<VMFileTransmissionHeaderView>(stack->headerView()) : nullptr;
        return header ? header->txtTitle()->stringValue() : transfers().viewTitleProcessing()->txtTitle()->stringValue();
    }
    // A row of an uploaded file known by its web file id "w1".
    VMFileTransmissionWindowController::ItemRef uploadedRow(const std::string& path)
    {
        auto row = transfers().addFile(path);
        row->setReferenceFile(record());
        return row;
    }

    RecordingTransmissionOwner owner;
};

} // namespace ptui::test
