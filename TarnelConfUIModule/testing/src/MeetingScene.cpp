/*
 * Gathers scenes in a shared list as they are constructed, so that a fixture can claim them
 * without naming them. Set-up follows the order of construction and tear-down reverses it.
 */
#include "confui/test/MeetingScene.h"

#include <algorithm>
#include <ranges>

namespace confui::test {
namespace {

// The scenes constructed and not yet set up: those of the fixture being made.
std::vector<MeetingScene*>& constructedScenes()
{
    static std::vector<MeetingScene*> scenes;
    return scenes;
}

} // namespace

MeetingScene::MeetingScene()
{
    constructedScenes().push_back(this);
}

MeetingScene::~MeetingScene()
{
    // Removes nothing if the scene was already claimed; otherwise it keeps a dangling pointer out
    // of the list.
    std::erase(constructedScenes(), this);
}

std::vector<MeetingScene*> MeetingScene::constructed()
{
    std::vector<MeetingScene*> scenes;
    // The swap empties the shared list, so a scene is handed out once.
    scenes.swap(constructedScenes());
    return scenes;
}

void MeetingScene::setUpAll(const std::vector<MeetingScene*>& scenes, sim::SimConfApp& app)
{
    for (auto* scene : scenes)
        scene->setUpScene(app);
}

void MeetingScene::tearDownAll(const std::vector<MeetingScene*>& scenes)
{
    for (auto* scene : std::views::reverse(scenes))
        scene->tearDownScene();
}

} // namespace confui::test
