#pragma once

#include <memory>

#include "chatlists/VMChatGroupListBaseView.h"

class VMChatFileItem;
class VMChatFileItemInfoList;
class VMChatGroupImageViewController;
class VMChatImagesCollectionView;

// The row of one day's images in a chat's contents: a two-column grid of
// image tiles. The row passes the pointer to the tile under it (entered
// and exited, one tile at a time) and its clicks to that tile.
class VMChatImagesItemView : public VMChatGroupListBaseView {
public:
    static constexpr double kItemHeight = 139;
    static constexpr ui::Size kMinItemSize { 139, 139 };
    static constexpr ui::Size kMaxItemSize { 145, 139 };
    static constexpr long kColumns = 2;

    static std::shared_ptr<VMChatImagesItemView> create(const ui::Rect& frame = ui::Rect(0, 0, 290, kItemHeight));
    ~VMChatImagesItemView() override;

    const std::shared_ptr<VMChatFileItemInfoList>& imagesArray() const { return m_imagesArray; }
    void setImagesArray(std::shared_ptr<VMChatFileItemInfoList> images) { m_imagesArray = std::move(images); }
    const std::shared_ptr<VMChatImagesCollectionView>& imagesCollectionView() const { return m_imagesCollectionView; }
    long lastSelectedIndex() const { return m_lastSelectedIndex; }

    // Makes the grid on first use, then shows the day's images with no tile hovered.
    void updateUI() override;
    // The tile of the same web file takes the fresh record and refreshes.
    void updateImageWithFile(const std::shared_ptr<VMChatFileItem>& file);
    void enteredView() override;
    void existedView() override;
    void mouseDown(const ui::Event& event) override;

protected:
    explicit VMChatImagesItemView(const ui::Rect& frame) : VMChatGroupListBaseView(frame) { }

private:
    void makeGrid();
    bool isValidIndex(long index) const;
    long imageCount() const;
    VMChatGroupImageViewController* tileAt(long index) const;
    long indexOfTileUnderPointer() const;

    std::shared_ptr<VMChatImagesCollectionView> m_imagesCollectionView;
    std::shared_ptr<VMChatFileItemInfoList> m_imagesArray;
    long m_lastSelectedIndex { -1 };
};
