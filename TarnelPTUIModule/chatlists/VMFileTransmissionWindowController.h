#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Subscriptions.h"
#include "chatlists/VMFileTransmissionItem.h"
#include "ui/WindowController.h"

class VMFileTransmissionHeaderView;
class VMFileTransmissionStackView;
class VMFileTransmissionWindowController;

// What the file transfer window tells its owner; each call is optional.
class VMFileTransmissionWindowControllerDelegate {
public:
    virtual void fileTransmissionWindowControllerDidRenameItem(VMFileTransmissionWindowController& /*controller*/,
                                                               VMFileTransmissionItem& /*item*/)
    {
    }
    virtual void fileTransmissionWindowControllerPerformDeleteItem(VMFileTransmissionWindowController& /*controller*/,
                                                                   VMFileTransmissionItem& /*item*/)
    {
    }
    virtual void fileTransmissionWindowControllerPerformShowItem(VMFileTransmissionWindowController& /*controller*/,
                                                                 VMFileTransmissionItem& /*item*/)
    {
    }

protected:
    ~VMFileTransmissionWindowControllerDelegate() = default;
};

// The small floating window that lists the messaging client's file
// transfers, one row a file, under a header that counts what is uploading,
// downloading or complete. One controller serves the process; whatever
// feeds it adds rows, reports progress and shows or closes it.
class VMFileTransmissionWindowController : public ui::WindowController, public VMFileTransmissionItemDelegate {
public:
    using ItemRef = std::shared_ptr<VMFileTransmissionItem>;
    using Items = std::vector<ItemRef>;
    using ErrorHandle = std::function<void(const std::vector<std::string>& duplicates)>;

    static std::shared_ptr<VMFileTransmissionWindowController> create();
    ~VMFileTransmissionWindowController() override;

    // The one controller, made on first use.
    static VMFileTransmissionWindowController* defaultFileTransmissionWindowController();
    // Puts a controller in the shared place (null empties it), for tests.
    static void setDefaultFileTransmissionWindowController(std::shared_ptr<VMFileTransmissionWindowController> controller);

    // Not retained.
    void setDelegate(VMFileTransmissionWindowControllerDelegate* delegate) { m_delegate = delegate; }

    // ---- Rows ----
    ItemRef addFile(const std::string& path);
    // A path that already has a row is not added again; the block hears of
    // all such paths at once, and only when there are some.
    void addFiles(const std::vector<std::string>& paths, const ErrorHandle& errorHandle);
    void removeItem(const ItemRef& item);
    void removeItemWithReferencePath(const std::string& path);
    // The first row, hidden ones included, of that path or request id.
    ItemRef itemWithReferencePath(const std::string& path);
    ItemRef itemWithIdentifier(const std::string& identifier);
    // Every row whose file record has that web file id.
    Items itemsWithInnerFileID(const std::string& webFileID);
    // The rows not hidden, in the order they were added.
    Items availableItems() const;
    Items contents() const { return availableItems(); }
    const Items& items() const { return m_items; }
    // Some available row is processing.
    bool processing() const;

    // ---- The window ----
    void showTransmissionWindowIfNeeded();
    void showWindowIfAvaliable();
    void closeTransmissionWindowIfNeeded();
    void closeWindow();
    void closeToInitial();
    void toggleDetailView(ui::Button& sender);
    void updateItems();
    void updateHeader();
    void updateTitle();
    void resizeWindow();
    void initialWindow();

    const std::shared_ptr<VMFileTransmissionHeaderView>& viewTitleProcessing() const { return m_viewTitleProcessing; }
    const std::shared_ptr<VMFileTransmissionHeaderView>& viewTitleComplete() const { return m_viewTitleComplete; }
    const std::shared_ptr<VMFileTransmissionStackView>& contentView() const { return m_contentView; }

    // ---- Rows' requests ----
    void fileTransmissionItemPerformCancel(VMFileTransmissionItem& item, bool needRemove) override;
    void fileTransmissionItemPerformRetry(VMFileTransmissionItem& item) override;
    void fileTransmissionItemPerformShow(VMFileTransmissionItem& item) override;
    void fileTransmissionItemDelete(VMFileTransmissionItem& item) override;
    void fileTransmissionItemIsStatusDidChanged(VMFileTransmissionItem& item) override;
    void fileTransmissionItemPerformOpen(VMFileTransmissionItem& item) override;
    void fileTransmissionItemRevealInFinder(VMFileTransmissionItem& item) override;
    void fileTransmissionItemWillRename(VMFileTransmissionItem& item) override;
    void fileTransmissionItemRequireShare(VMFileTransmissionItem& item) override;

protected:
    VMFileTransmissionWindowController() = default;
    void loadWindow() override;
    void windowDidLoad() override;

private:
    void init();
    ItemRef adopt(const std::string& path);
    ItemRef shared(VMFileTransmissionItem& item);
    std::vector<ui::ViewRef> availableViews() const;
    void onRenameBack(const base::Notification& note);
    void failRetry(VMFileTransmissionItem& item, const char* reason);
    std::shared_ptr<VMFileTransmissionHeaderView> makeHeader(const char* toggleImage);

    VMFileTransmissionWindowControllerDelegate* m_delegate { nullptr };
    std::shared_ptr<VMFileTransmissionHeaderView> m_viewTitleProcessing;
    std::shared_ptr<VMFileTransmissionHeaderView> m_viewTitleComplete;
    std::shared_ptr<VMFileTransmissionStackView> m_contentView;
    Items m_items;
    base::Subscriptions m_subscriptions;
};
