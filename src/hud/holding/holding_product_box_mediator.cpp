/*
 * Drives the HUD for a carried box: it picks which buttons and which message show, and turns
 * clicks into events. Show wires the buttons, the model observer and the per-frame OnTick, and
 * Hide undoes the same set. A product box is steered from OnTick by the rack the player looks at;
 * a furniture or decoration box is steered by opening, which takes a piece from the pool, and
 * closing, which returns it. _tempReplaceableEntityController marks that a piece was taken out,
 * and while it is set OnTick leaves the Throw button alone.
 */
#include "hud/holding/holding_product_box_mediator.h"

#include <stdexcept>
#include <utility>

#include "characters/player/player_controller.h"
#include "characters/player/player_view.h"
#include "characters/player/states/player_holding_states.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "foundation/config/product_config.h"
#include "foundation/core/timer.h"
#include "foundation/domain/save_records.h"
#include "hud/base/hud_manager.h"
#include "hud/holding/holding_shelf_mediator.h"
#include "world/box/product_box_controller.h"
#include "world/hub/game_manager.h"
#include "world/level/level_view.h"
#include "world/pool/go_pool_module.h"
#include "world/replace/decoration_item_controller.h"
#include "world/shelf/shelf_controller.h"
#include "world/shelf/shelf_rack_controller.h"

namespace Game::UI::Hud {

namespace {

// Where a piece taken out of a box rides in front of the player, in the body's space.
constexpr engine::Vec3 kPieceOffset{0, -0.08f, 3};

// Accepts null and skips a node already in the wanted state, so OnTick can call it every frame
// without repeated SetActive calls.
void SetShown(engine::Node* node, bool shown) {
    if (node && node->ActiveSelf() != shown) node->SetActive(shown);
}
void SetShown(ItemIPointBtn* button, bool shown) {
    if (button) SetShown(&button->GetNode(), shown);
}
bool Shown(const engine::Weak<engine::Node>& node) { return node && node->ActiveSelf(); }

}  // namespace

// ---- the mediator

HoldingProductBoxMediator::HoldingProductBoxMediator(const std::shared_ptr<Level::Entity::ProductBoxController>& box)
    : _box(box), _model(box ? box->SharedModel() : nullptr) {
    // Past this check _model is non-null for good, so the other methods use it unchecked, while
    // _box may expire and is locked at each use.
    if (!_model) throw std::invalid_argument("the box-holding HUD needs the held box");
}

HoldingProductBoxMediator::~HoldingProductBoxMediator() {
    // The model holds its observers by address: never leave this one behind.
    _model->RemoveObserver(*this);
}

// Has to run before Show, which uses these without a check; Hide tests the timer and the game
// manager first.
void HoldingProductBoxMediator::InjectFields(Injection::Injector& inject) {
    inject(_gameManager, _timer, _productConfig, _goPoolModule, _levelView, _hudManager);
}

void HoldingProductBoxMediator::Show() {
    HoldingProductBoxHudView& view = View();
    Domain::ProductBoxModel& model = *_model;
    if (auto* place = view.ButtonPlace())
        place->RegisterOnClick(engine::Delegate<>::Bind(this, &HoldingProductBoxMediator::OnPlaceButtonClicked));
    if (auto* toss = view.ButtonThrow())
        toss->RegisterOnClick(engine::Delegate<>::Bind(this, &HoldingProductBoxMediator::OnThrowButtonClicked));
    if (auto* back = view.ButtonTakeBack())
        back->RegisterOnClick(engine::Delegate<>::Bind(this, &HoldingProductBoxMediator::OnTakeBackButtonClicked));
    _gameManager->ChangeStateMainGamePad(false);

    // The view outlives every show: start from a clean pad.
    SetShown(view.GamePadGroup(), true);
    SetShown(view.ButtonThrow(), true);
    SetShown(view.ButtonTakeBack(), false);

    // Either type being set makes this a furniture or decoration box, for which the Place and Take
    // Back clicks do nothing and OnTick stops early.
    _isHoldingReplaceableItemBox = model.FurnitureType != Config::FurnitureType::None ||
                                   model.DecorationItemType != Config::DecorationItemType::None;
    if (!_isHoldingReplaceableItemBox) {
        // Without product data the hint stays empty, and OnTick then shows no place message.
        if (const Config::ProductData* data = _productConfig->GetProductData(model.ProductType))
            _messagePlaceProduct = "Place products on the " + data->GetStorageTypeName();
    } else {
        SetShown(view.ButtonPlace(), false);
        SetShown(view.ButtonTakeBack(), false);
        SetShown(view.ButtonNone(), true);
    }

    const auto box = _box.lock();
    const Level::Entity::ProductBoxView* boxView = box ? box->View() : nullptr;
    // Open and Close are offered just for a carton. With another box type, or a box without a
    // view, Place starts hidden; for products OnTick offers it once the box is open, has something
    // left and a rack is looked at.
    const bool carton = boxView && boxView->ProductBoxType() == Config::ProductBoxType::Box;
    if (carton) {
        SetShown(view.ButtonOpen(), !model.IsOpen);
        SetShown(view.ButtonClose(), model.IsOpen);
        if (auto* open = view.ButtonOpen())
            open->RegisterOnClick(engine::Delegate<>::Bind(this, &HoldingProductBoxMediator::OnOpenBoxBtnClicked));
        if (auto* close = view.ButtonClose())
            close->RegisterOnClick(engine::Delegate<>::Bind(this, &HoldingProductBoxMediator::OnCloseBoxBtnClicked));
        // An open product carton starts with Place shown before any rack is known; the next OnTick
        // hides it again if the player looks at none.
        const bool place = model.IsOpen && !_isHoldingReplaceableItemBox;
        SetShown(view.ButtonPlace(), place);
        SetShown(view.ButtonNone(), !place);
    } else {
        SetShown(view.ButtonOpen(), false);
        SetShown(view.ButtonClose(), false);
        SetShown(view.ButtonPlace(), false);
        SetShown(view.ButtonNone(), true);
    }

    model.AddObserver(*this);
    _gameManager->CHANGE_STATE_HOLDING_BOX_GAME_PAD.Add(this, &HoldingProductBoxMediator::ChangeStateHoldingBoxGamePad);
    _timer->TICK.Add(engine::Delegate<>::Bind(this, &HoldingProductBoxMediator::OnTick));
}

void HoldingProductBoxMediator::Hide() {
    // The view may already be gone, while the model, timer and game manager subscriptions still
    // have to be released.
    if (HoldingProductBoxHudView* view = ViewOrNone()) {
        using Self = HoldingProductBoxMediator;
        // Each delegate is built again from the same object and method as in Show, so a handler
        // added there needs a row here.
        const std::pair<ItemIPointBtn*, void (Self::*)()> handlers[] = {
            {view->ButtonPlace(), &Self::OnPlaceButtonClicked},
            {view->ButtonThrow(), &Self::OnThrowButtonClicked},
            {view->ButtonTakeBack(), &Self::OnTakeBackButtonClicked},
            {view->ButtonOpen(), &Self::OnOpenBoxBtnClicked},
            {view->ButtonClose(), &Self::OnCloseBoxBtnClicked}};
        for (auto [button, handler] : handlers)
            if (button) button->UnRegisterOnClick(engine::Delegate<>::Bind(this, handler));
        SetShown(view->MessageGroup(), false);
    }
    _model->RemoveObserver(*this);
    if (_timer) _timer->TICK.Remove(engine::Delegate<>::Bind(this, &HoldingProductBoxMediator::OnTick));
    if (_gameManager) {
        _gameManager->ChangeStateMainGamePad(true);
        _gameManager->CHANGE_STATE_HOLDING_BOX_GAME_PAD.Remove(
            this, &HoldingProductBoxMediator::ChangeStateHoldingBoxGamePad);
    }
}

void HoldingProductBoxMediator::SetMessage(const std::string& message) {
    HoldingProductBoxHudView& view = View();
    SetShown(view.MessageGroup(), true);
    if (engine::Label* text = view.MessageText()) text->SetText(message);
}

void HoldingProductBoxMediator::ChangeStateHoldingBoxGamePad(bool active) { SetShown(View().GamePadGroup(), active); }

void HoldingProductBoxMediator::ShowThrowButton(bool show) { SetShown(View().ButtonThrow(), show); }

// Swaps Place for None as soon as a change leaves the box empty, without waiting for the next
// tick. Other observables, and a change that arrives when there is no view, are ignored.
void HoldingProductBoxMediator::OnObjectChanged(Core::Observable& observable) {
    auto* model = dynamic_cast<Domain::ProductBoxModel*>(&observable);
    if (!model || model->ProductRemain > 0) return;
    HoldingProductBoxHudView* view = ViewOrNone();
    if (!view) return;
    SetShown(view->ButtonPlace(), false);
    SetShown(view->ButtonNone(), true);
}

// ---- buttons

void HoldingProductBoxMediator::OnPlaceButtonClicked() {
    if (_isHoldingReplaceableItemBox) return;
    // The rack is held weakly, so it may be gone by the time of the click; then no event is
    // raised.
    if (auto rack = _gameManager->ShelfRackControllerLookingAt.lock()) PLACE_PRODUCT_ON_SHELF_RACK.Invoke(*rack);
}

void HoldingProductBoxMediator::OnTakeBackButtonClicked() {
    if (_isHoldingReplaceableItemBox) return;
    if (auto rack = _gameManager->ShelfRackControllerLookingAt.lock()) TAKE_BACK_PRODUCT_FROM_SHELF_RACK.Invoke(*rack);
}

void HoldingProductBoxMediator::OnThrowButtonClicked() { THROW_PRODUCT_BOX.Invoke(); }

void HoldingProductBoxMediator::OnOpenBoxBtnClicked() {
    // An OPEN_BOX handler may drop the last owner of this mediator; the pin keeps it alive until
    // the method ends.
    auto pin = shared_from_this();
    OPEN_BOX.Invoke();
    HoldingProductBoxHudView& view = View();
    SetShown(view.ButtonOpen(), false);
    SetShown(view.ButtonClose(), true);
    SetShown(view.ButtonPlace(), !_isHoldingReplaceableItemBox);
    SetShown(view.ButtonNone(), false);

    const Domain::ProductBoxModel& model = *_model;
    // The rest takes a piece out, so it needs a furniture or decoration box with something left in
    // it.
    if (!_isHoldingReplaceableItemBox || model.ProductRemain <= 0) return;
    Level::Player::PlayerController* player = _gameManager->Player.get();
    // A piece already out blocks a second one, which would overwrite the reference needed to
    // return the first to the pool.
    if (!player || _tempReplaceableEntityController) return;
    std::shared_ptr<Level::Entity::ReplaceableEntityController> piece;
    if (model.FurnitureType != Config::FurnitureType::None)
        piece = _goPoolModule->GetShelf(model.FurnitureType);
    else
        piece = _goPoolModule->GetDecorationItem(model.DecorationItemType);
    if (!piece) return;
    _tempReplaceableEntityController = piece;
    player->SwitchToState<Level::Player::PlayerHoldingReplaceableItemState>(
        piece, std::static_pointer_cast<HoldingProductBoxMediator>(shared_from_this()));
    if (Level::Entity::ReplaceableEntityView* pieceView = piece->View()) {
        engine::Node& node = pieceView->GetNode();
        // Sets the offset in front of the player first, then overwrites the world height with the
        // level's shelf offset; the -0.08 in kPieceOffset therefore does not decide the final
        // height.
        node.SetLocalPosition(kPieceOffset);
        engine::Vec3 at = node.Position();
        at.y = _levelView->YShelfOffset();
        node.SetPosition(at);
        pieceView->StartReplace(false);
    }
    // OnTick keeps off Throw while the piece is out, so it stays hidden until ShowThrowButton or
    // closing the box brings it back.
    SetShown(view.ButtonThrow(), false);
}

void HoldingProductBoxMediator::OnCloseBoxBtnClicked() {
    auto pin = shared_from_this();
    CLOSE_BOX.Invoke();
    HoldingProductBoxHudView& view = View();
    SetShown(view.ButtonOpen(), true);
    SetShown(view.ButtonClose(), false);
    SetShown(view.ButtonPlace(), false);
    SetShown(view.ButtonNone(), true);
    SetShown(view.ButtonThrow(), true);

    // With nothing left in the box, a piece taken out earlier is not returned to the pool and the
    // player's state is not switched here.
    if (_model->ProductRemain <= 0) return;
    // The move empties the member, so OnTick manages Throw again and the next opening can take a
    // piece. Replacing stops before the pool gets the piece back, and the piece's run-time type
    // picks the matching pool call.
    if (auto piece = std::move(_tempReplaceableEntityController)) {
        if (Level::Entity::ReplaceableEntityView* pieceView = piece->View()) pieceView->StopReplace();
        if (auto shelf = std::dynamic_pointer_cast<Level::Entity::ShelfController>(piece))
            _goPoolModule->RemoveShelf(shelf);
        else if (auto decoration = std::dynamic_pointer_cast<Level::Entity::DecorationItemController>(piece))
            _goPoolModule->RemoveDecorationItem(decoration);
    }
    if (_hudManager->IsHUDShowing<HoldingShelfMediator>()) _hudManager->HideAdditional<HoldingShelfMediator>();
    if (auto& player = _gameManager->Player) player->SwitchToState<Level::Player::PlayerHoldingProductBoxState>();
    // Has to come after the furniture HUD is hidden, because HoldingShelfMediator::Hide turns the
    // main game pad back on.
    _gameManager->ChangeStateMainGamePad(false);
}

// ---- every frame

void HoldingProductBoxMediator::OnTick() {
    HoldingProductBoxHudView* view = ViewOrNone();
    if (!view) return;
    const Domain::ProductBoxModel& model = *_model;
    const auto box = _box.lock();
    const Level::Entity::ProductBoxView* boxView = box ? box->View() : nullptr;

    // A box thrown from inside a wall would land beyond it; this holds for every kind of box, not only products.
    if (!_tempReplaceableEntityController) {
        // Contact of either the box or the player's body with a wall is enough to hide Throw; a
        // missing view or detector counts as no contact.
        bool atWall = boxView && boxView->IsCollidedWithWall();
        if (auto& player = _gameManager->Player)
            if (Level::Player::PlayerView* body = player->View())
                if (auto* detector = body->GetPlayerDetectCollideHelper())
                    atWall = atWall || detector->IsCollidedWithWall();
        SetShown(view->ButtonThrow(), !atWall);
    }
    if (_isHoldingReplaceableItemBox) return;

    if (model.ProductRemain <= 0) {
        SetMessage(kMessageEmpty);
        SetShown(view->ButtonPlace(), false);
        SetShown(view->ButtonNone(), true);
    }
    auto rack = _gameManager->ShelfRackControllerLookingAt.lock();
    // Without a rack nothing can be placed or taken back, and the message line goes too, including
    // the empty-box text set just above.
    if (!rack) {
        SetShown(view->ButtonPlace(), false);
        SetShown(view->ButtonNone(), true);
        SetShown(view->ButtonTakeBack(), false);
        SetShown(view->MessageGroup(), false);
        return;
    }
    if (model.ProductRemain > 0 && model.IsOpen) {
        SetShown(view->ButtonPlace(), true);
        SetShown(view->ButtonNone(), false);
    }
    // The empty-box text is stale once a product was taken back into the box; a rack's refusal stays.
    const bool staleEmpty = model.ProductRemain > 0 && Shown(view->_messageGroup) && view->MessageText() &&
                            view->MessageText()->Text() == kMessageEmpty;
    // Writes the hint when the line is hidden or stale rather than every frame. For an empty box
    // staleEmpty is false, so the text set above stays.
    if ((!Shown(view->_messageGroup) || staleEmpty) && !_messagePlaceProduct.empty()) SetMessage(_messagePlaceProduct);

    const engine::SpriteRenderer* picture = boxView ? boxView->spriteRendererAvt.Get() : nullptr;
    const bool noPicture = !picture || !picture->GetNode().ActiveSelf() || !picture->sprite;
    // An empty box without a picture is not tied to one product, so a rack product of the same
    // storage type will do. Otherwise the rack must hold the box's own product and the box must
    // have room: with a ProductMax of 8, a count of 5 offers Take Back and a count of 8 does not.
    const bool intoEmptyBox =
        noPicture && model.ProductRemain <= 0 && rack->IsShelfRackHasProductWithSameStorageType(model.ProductType);
    const bool intoOpenSpace = model.ProductRemain < model.ProductMax && rack->IsShelfRackHasProduct(model.ProductType);
    SetShown(view->ButtonTakeBack(), intoEmptyBox || intoOpenSpace);
}

}  // namespace Game::UI::Hud
