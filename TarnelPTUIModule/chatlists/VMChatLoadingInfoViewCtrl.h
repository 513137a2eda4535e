#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "ui/Geometry.h"
#include "ui/ViewController.h"

class VMChatLoadingInfoViewCtrl;
namespace ui {
class Button;
class ImageView;
class TextField;
}

// What the owner of a loading placeholder hears from its Retry button.
class VMChatLoadingInfoViewCtrlDelegate {
public:
    virtual void onRetryOperation(VMChatLoadingInfoViewCtrl& placeholder) = 0;

protected:
    ~VMChatLoadingInfoViewCtrlDelegate() = default;
};

// The overlay that chat content lists lay over an empty or loading list:
// "Loading..." under the contents picture, "Loading error," with a Retry
// button, or "No content.". The owner adds its view over the list, places
// it, shows and hides it, and becomes its delegate.
class VMChatLoadingInfoViewCtrl : public ui::ViewController {
public:
    static constexpr int64_t kLoading = 0;
    static constexpr int64_t kLoadingError = 1;
    static constexpr int64_t kNoContent = 2;
    static constexpr ui::Size kViewSize { 240, 120 };

    // A placeholder with its view loaded.
    static std::shared_ptr<VMChatLoadingInfoViewCtrl> init();
    using Loader = std::function<std::shared_ptr<VMChatLoadingInfoViewCtrl>()>;
    // The placeholder of the interface "loadingInfoView": what the loader set
    // for tests makes, else a new one.
    static std::shared_ptr<VMChatLoadingInfoViewCtrl> loadFromInterfaceFile();
    static void setLoader(Loader loader);

    // Shows the look of the type (0 loading, 1 failed, 2 no content) and lays
    // it out; another value is only kept. The view's visibility is the owner's.
    virtual void setType(int64_t type);
    int64_t type() const { return m_type; }
    // Not retained; told of Retry when it is a VMChatLoadingInfoViewCtrlDelegate.
    std::shared_ptr<base::Object> delegate() const { return m_delegate.lock(); }
    void setDelegate(const std::shared_ptr<base::Object>& delegate) { m_delegate = delegate; }
    // The Retry button's action.
    void retry();

    const std::shared_ptr<ui::TextField>& infoField() const { return m_infoField; }
    const std::shared_ptr<ui::ImageView>& imageView() const { return m_imageView; }
    const std::shared_ptr<ui::Button>& retryButton() const { return m_retryButton; }

protected:
    VMChatLoadingInfoViewCtrl() = default;
    void loadView() override;

private:
    void awakeFromNib();

    std::shared_ptr<ui::TextField> m_infoField;
    std::shared_ptr<ui::ImageView> m_imageView;
    std::shared_ptr<ui::Button> m_retryButton;
    int64_t m_type { kLoading };
    std::weak_ptr<base::Object> m_delegate;
};
