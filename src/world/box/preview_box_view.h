// The box preview panel of the level: two small world-space panels that show what a product box holds. The
// information panel floats above a box lying in the store (icon, name, items left), faces the way the camera looks
// and grows with the distance from it; the holding panel sits on the top front edge of the box in the player's
// hands and reads "Box: {0} {1}". Its widgets and sprites are built by the content.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
class LayoutGroup;
class Node;
struct Sprite;
}  // namespace engine

namespace Game::Domain {
struct ProductBoxModel;
}
namespace Game::Level {
class LevelView;
}

namespace Game::Level::Entity {

class ProductBoxView;

class PreviewBoxView final : public engine::ComponentOf<PreviewBoxView> {
public:
    using SpriteByName = std::function<std::shared_ptr<engine::Sprite>(std::string_view iconName)>;

    PreviewBoxView();
    PreviewBoxView(const PreviewBoxView& other);

    // ---- authored
    engine::Weak<engine::Node> parentInfo;  // the information panel
    engine::Weak<engine::Node> canvasInfo;  // its canvas, scaled by distance
    engine::Weak<engine::LayoutGroup> verticalLayoutGroupHold;
    engine::Weak<engine::Image> productIcon;
    engine::Weak<engine::Label> txtProductName;
    engine::Weak<engine::Label> txtProductBoxRemain;
    engine::Weak<engine::Node> parentInfoHold;  // the holding panel
    engine::Weak<engine::Label> txtProductBoxHoldRemain;
    std::shared_ptr<engine::Sprite> spriteEmptyBox;
    std::shared_ptr<engine::Sprite> spriteEmptyTray;  // a box of a product kept on vegetable racks
    SpriteByName spriteByName;                        // the icon a configuration row names; none when unknown

    // Shows (true) or hides the information panel for the box `productBoxView` with its saved `model`.
    void ShowInfo(bool isShow, const Domain::ProductBoxModel& model, LevelView& levelView,
                  ProductBoxView& productBoxView);
    void SetInfoProductBox(const Domain::ProductBoxModel& model, std::shared_ptr<engine::Sprite> icon,
                           const std::string& name);
    // Shows the holding panel on the held product box `productBoxView`; hides it (back under the level) otherwise.
    void ShowInfoHold(bool isShow, const Domain::ProductBoxModel& model, LevelView& levelView,
                      ProductBoxView& productBoxView);

    // "Box: 2 items", "Box: 1 item", "Box: 0 item".
    static std::string HoldText(int remain);
    // The canvas's uniform scale at `distance` metres from the camera.
    static float ScaleForDistance(float distance);

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<engine::Sprite> Icon(const std::string& name) const;

    engine::Weak<LevelView> _levelView;
    engine::Weak<ProductBoxView> _productBoxView;
};

}  // namespace Game::Level::Entity
