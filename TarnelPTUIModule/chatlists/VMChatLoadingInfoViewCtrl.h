#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "ui/ViewController.h"

class VMChatViewController;

// The loading placeholder of a jump to a message: loading, "Loading error"
// with a Retry link (the delegate's onRetryOperation), "No content".
//
// Not built yet: its interface file is not made, so nothing can load it in
// the product (loadFromInterfaceFile answers nil there). What is here is
// what the chat panes rely on: the type shown and the delegate.
class VMChatLoadingInfoViewCtrl : public ui::ViewController {
public:
    static constexpr int64_t kLoading = 0;
    static constexpr int64_t kLoadingError = 1;
    static constexpr int64_t kNoContent = 2;

    using Loader = std::function<std::shared_ptr<VMChatLoadingInfoViewCtrl>()>;
    // The placeholder of the interface file "loadingInfoView"; nil while none can be loaded.
    static std::shared_ptr<VMChatLoadingInfoViewCtrl> loadFromInterfaceFile();
    // What loadFromInterfaceFile runs, for the code that builds the placeholder
    // and for tests; null: nothing.
    static void setLoader(Loader loader);

    virtual void setType(int64_t type) { m_type = type; }
    int64_t type() const { return m_type; }
    // Not retained.
    std::shared_ptr<VMChatViewController> delegate() const { return m_delegate.lock(); }
    void setDelegate(const std::shared_ptr<VMChatViewController>& delegate) { m_delegate = delegate; }

protected:
    VMChatLoadingInfoViewCtrl() = default;

private:
    int64_t m_type { kLoading };
    std::weak_ptr<VMChatViewController> m_delegate;
};
