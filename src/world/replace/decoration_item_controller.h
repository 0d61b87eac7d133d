// A placed (or just unpacked) decoration. Its saved record holds its type and pose; a long hold starts moving it.
// Made by the object pool (from the save when play starts, or when a decoration box is opened), injected there.
#pragma once

#include <memory>

#include "foundation/domain/save_records.h"
#include "world/replace/decoration_item_view.h"
#include "world/replace/replaceable_entity_controller.h"

namespace Game::Level::Entity {

class DecorationItemController final : public ReplaceableEntityController {
    struct Key {};

public:
    static std::shared_ptr<DecorationItemController> Create(DecorationItemView& view,
                                                            std::shared_ptr<Domain::DecorationItemModel> model,
                                                            const Injection::Context& context);

    DecorationItemController(Key, DecorationItemView& view, std::shared_ptr<Domain::DecorationItemModel> model,
                             const Injection::Context& context);

    // None once the view is gone.
    DecorationItemView* View() const { return _decorationView.Get(); }
    Domain::DecorationItemModel& Model() const { return *_model; }
    const std::shared_ptr<Domain::DecorationItemModel>& SharedModel() const { return _model; }

    // Starts moving the decoration (the furniture-holding state with it).
    void OnPlayerLongHoldItem(Entity::ItemController& item) override;

private:
    engine::Weak<DecorationItemView> _decorationView;
    std::shared_ptr<Domain::DecorationItemModel> _model;
};

}  // namespace Game::Level::Entity
