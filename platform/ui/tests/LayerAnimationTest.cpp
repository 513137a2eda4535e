// A layer keeps its animations by key: added, replaced, found, removed.
#include "ui/Layer.h"

#include <gtest/gtest.h>

namespace {

// Builds an endless rotation. The duration is the only thing that varies, so the test uses it to
// tell which animation a key holds.
ui::LayerAnimation turning(double duration)
{
    ui::LayerAnimation animation;
    animation.keyPath = "transform.rotation.z";
    animation.toValue = -1;
    animation.duration = duration;
    animation.repeatCount = ui::LayerAnimation::kRepeatForever;
    return animation;
}

TEST(LayerAnimationTest, AnimationsAreKeptByKeyUntilRemoved)
{
    ui::Layer layer;
    EXPECT_EQ(layer.animationForKey("rotate"), nullptr);
    layer.addAnimation(turning(2), "rotate");
    // Both animations share one key path, so it is the key given here, not the animated property,
    // that keeps them apart.
    layer.addAnimation(turning(1), "fade");
    ASSERT_NE(layer.animationForKey("rotate"), nullptr);
    EXPECT_EQ(layer.animationForKey("rotate")->duration, 2);
    EXPECT_EQ(layer.animationForKey("rotate")->repeatCount, ui::LayerAnimation::kRepeatForever);

    layer.addAnimation(turning(4), "rotate");
    // The comparison depends on order: "fade" comes first although "rotate" was the first key
    // added.
    EXPECT_EQ(layer.animationKeys(), (std::vector<std::string> { "fade", "rotate" })) << "a key holds one animation";
    EXPECT_EQ(layer.animationForKey("rotate")->duration, 4);

    layer.removeAnimationForKey("rotate");
    // Removing an unknown key must leave the others alone, which the list below confirms.
    layer.removeAnimationForKey("missing");
    EXPECT_EQ(layer.animationForKey("rotate"), nullptr);
    EXPECT_EQ(layer.animationKeys(), (std::vector<std::string> { "fade" }));
    layer.removeAllAnimations();
    EXPECT_TRUE(layer.animationKeys().empty());
}

} // namespace
