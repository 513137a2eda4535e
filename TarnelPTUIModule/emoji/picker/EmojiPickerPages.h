#pragma once

#include <memory>
#include <vector>

#include "ui/Geometry.h"
#include "ui/View.h"

class VMCollectionView;

namespace ui {
class ProgressIndicator;
class ScrollView;
class SearchField;
class TextField;
} // namespace ui

// The emoji picker's pages as its window's layout makes them: the product
// emoji page, the custom emoji's sync, empty and grid pages and the GIF page,
// each the size of the page view, with the views the picker's controller
// keeps (its outlets).
namespace emoji_picker {

inline constexpr double kToolbarHeight = 40;

struct PickerPages {
    std::vector<ui::ViewRef> views; // pages 0 to 4
    std::shared_ptr<ui::ScrollView> velaEmojiScrollView;
    std::shared_ptr<ui::ScrollView> customEmojiScrollView;
    std::shared_ptr<ui::ScrollView> giphyScrollView;
    std::shared_ptr<VMCollectionView> giphyEmojiGridView;
    std::shared_ptr<ui::SearchField> giphySearchField;
    std::shared_ptr<ui::TextField> giphyErrorTextField;
    std::shared_ptr<ui::TextField> syncEmojiTip;
    std::shared_ptr<ui::ProgressIndicator> syncProgressIndicator;
};

PickerPages buildPages(const ui::Rect& page);

} // namespace emoji_picker
