/*
 * Paints the store's floor, wall and ceiling surfaces from style keys and runs the preview, save
 * and cancel steps for changing a style. Initialize gathers the surfaces into three weak lists,
 * paints each with its effective key and adds the styles' stats. Painting runs from InitStyle
 * through FillStyle to ResolveMaterial, which takes materials from a registry shared by the world.
 * A preview paints first and records the saved style in _previewBackUp; Save then writes the new
 * key, or BackUp repaints the recorded style.
 */
#include "progression/styles/decor_tex_module.h"

#include "engine/core/log.h"
#include "engine/loop/engine.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "foundation/config/decor_tex_config.h"
#include "foundation/config/decoration_item_config.h"
#include "foundation/config/game_config.h"
#include "foundation/core/timer.h"
#include "foundation/core/utilities/enum_utils.h"
#include "foundation/domain/game_model.h"
#include "progression/stats/store_stat_data.h"
#include "world/decor/item_decor_tex_object.h"
#include "world/decor/mosk_decor_manager.h"
#include "world/expand/expand_store_module.h"
#include "world/hub/game_manager.h"

namespace Game::Level::Modules {

using Config::TypeBackUp;

DecorTexModule::DecorTexModule(DecorTexModuleView* view) : ModuleOf(view) {}

void DecorTexModule::InjectFields(Injection::Injector& inject) {
    inject(_timer, _gameManager, _expandStoreModule, _decorTexConfig, _gameConfig, _decorationItemConfig);
}

void DecorTexModule::Initialize() {
    // Emptied first so that a repeated Initialize does not list a surface twice.
    _sanS.clear();
    _tuongS.clear();
    _tranS.clear();
    if (auto* manager = Decor::MoskDecorManager::Instance()) {
        _sanS = manager->Sans();
        _tuongS = manager->Tuongs();
        _tranS = manager->Trans();
    }
    // Section walls join the same list as the manager's walls, so every later wall style reaches
    // both.
    if (_expandStoreModule)
        for (auto& wall : _expandStoreModule->GetListTuongs()) _tuongS.push_back(wall);

    Domain::GameModel& model = *_gameManager->Model;
    // Comes before any key is read, so the painting and the stats below see the styles written
    // here.
    if (model.IsNullStyleDecor()) model.InitDefaultStyle(*_gameConfig);

    InitStyleSan(EffectiveKey(TypeBackUp::Type_San));
    InitStyleTuong(EffectiveKey(TypeBackUp::Type_Tuong));
    InitStyleTran(EffectiveKey(TypeBackUp::Type_Tran));

    // The store's totals must have been through their Init by now, because Init clears whatever
    // was counted before it. Stats are counted by address, so if two surfaces led to the same
    // decoration type its stats would count once.
    if (auto& stats = _gameManager->StoreStatData) {
        for (TypeBackUp kind : {TypeBackUp::Type_Tuong, TypeBackUp::Type_San, TypeBackUp::Type_Tran}) {
            const auto type = _decorationItemConfig->GetDecorationItemTypeByStyleTex(EffectiveKey(kind));
            stats->AddStatFromList(_decorationItemConfig->GetStats(type));
        }
    }
}

void DecorTexModule::Dispose() {}

// ---- keys

std::string DecorTexModule::SavedKey(TypeBackUp surface) const {
    const Domain::GameModel& model = *_gameManager->Model;
    switch (surface) {
        case TypeBackUp::Type_San:
            return model.GetStyleSan();
        case TypeBackUp::Type_Tuong:
            return model.GetStyleTuong();
        case TypeBackUp::Type_Tran:
            return model.GetStyleTran();
        default:
            return {};
    }
}

std::string DecorTexModule::EffectiveKey(TypeBackUp surface) const {
    std::string saved = SavedKey(surface);
    // A key missing from the style table is treated like an empty one: a saved key that the table
    // no longer has gives the default below. The save itself is not changed. The default is
    // returned without a lookup, so a wrong one shows up as an error in InitStyle.
    if (!saved.empty() && GetStyleDecor(saved)) return saved;
    switch (surface) {
        case TypeBackUp::Type_San:
            return _gameConfig->StyleSanDefault;
        case TypeBackUp::Type_Tuong:
            return _gameConfig->StyleTuongDefault;
        case TypeBackUp::Type_Tran:
            return _gameConfig->StyleTranDefault;
        default:
            return {};
    }
}

const Config::StyleDecorTexData* DecorTexModule::GetStyleDecor(std::string_view key) const {
    return _decorTexConfig->GetStyleDecorTexData(key);
}

// Null marks a kind that is not a paintable surface; Preview, Save and BackUp use this as their
// check on the argument.
const DecorTexModule::Surfaces* DecorTexModule::SurfacesOf(TypeBackUp surface) const {
    switch (surface) {
        case TypeBackUp::Type_San:
            return &_sanS;
        case TypeBackUp::Type_Tuong:
            return &_tuongS;
        case TypeBackUp::Type_Tran:
            return &_tranS;
        default:
            return nullptr;
    }
}

// ---- painting

StyleMaterialRegistry& StyleMaterialRegistry::Of(engine::World& world) { return world.Shared<StyleMaterialRegistry>(); }

std::shared_ptr<engine::Material> StyleMaterialRegistry::Find(const std::string& name) {
    if (auto it = materials.find(name); it != materials.end()) return it->second;
    // A failed make is not remembered, so the same name is asked for again next time, and a maker
    // set later can still supply it.
    std::shared_ptr<engine::Material> made = make ? make(name) : nullptr;
    if (made) materials[name] = made;
    return made;
}

std::shared_ptr<engine::Material> DecorTexModule::ResolveMaterial(const std::string& name) const {
    engine::Engine* engine = engine::Engine::Current();
    engine::World* world = engine ? engine->WorldOrNone() : nullptr;
    // No engine, no world and an empty name all end as a null material, which the caller reports
    // as a missing one.
    if (!world || name.empty()) return nullptr;
    return StyleMaterialRegistry::Of(*world).Find(name);
}

// A style paints in one of two ways: with a list of materials per part, matched to each surface's
// IdDecor, or with one default material for all surfaces. Surfaces that no longer exist are
// skipped, and a null style paints nothing.
void DecorTexModule::FillStyle(const Surfaces& surfaces, const Config::StyleDecorTexData* style) {
    if (!style) return;
    auto paint = [&](Decor::ItemDecorTexObject& surface, const std::string& name) {
        engine::MeshRenderer* renderer = surface.MeshRenderer.Get();
        if (!renderer) return;
        auto material = ResolveMaterial(name);
        // The surface keeps the material it has; the error is logged and the remaining surfaces
        // are still painted.
        if (!material) {
            engine::CurrentLog().Error("no material named \"{}\" for {}", name,
                                       Core::EnumUtils::GetName(surface.IdDecor));
            return;
        }
        renderer->SetSharedMaterial(std::move(material));
    };
    if (!style->DecorMatIds().empty()) {
        for (auto& weak : surfaces) {
            Decor::ItemDecorTexObject* surface = weak.Get();
            if (!surface) continue;
            const Config::DecorMatId* found = nullptr;
            // The first entry for the part wins; later entries with the same CodeName are ignored.
            for (auto& entry : style->DecorMatIds())
                if (entry.CodeName == surface->IdDecor) {
                    found = &entry;
                    break;
                }
            // Three cases: an entry with a material paints it, an entry with an empty material
            // logs an error and falls back to the default, and a part without an entry takes the
            // default silently.
            if (found && !found->Material.empty()) {
                paint(*surface, found->Material);
            } else {
                if (found)
                    engine::CurrentLog().Error("decorMatId Material is null Error with {}",
                                               Core::EnumUtils::GetName(surface->IdDecor));
                paint(*surface, style->MaterialDefault());
            }
        }
        return;
    }
    // Checked once up front, so a style without any material logs one error and not one per
    // surface.
    if (style->MaterialDefault().empty()) {
        engine::CurrentLog().Error("styleDecorTexData MaterialDefault Error with {}", style->KeyStyle());
        return;
    }
    for (auto& weak : surfaces)
        if (Decor::ItemDecorTexObject* surface = weak.Get()) paint(*surface, style->MaterialDefault());
}

bool DecorTexModule::InitStyle(TypeBackUp surface, std::string_view key, const char* errorTag) {
    const Config::StyleDecorTexData* style = GetStyleDecor(key);
    if (!style) {
        engine::CurrentLog().Error("GetStyleDecor {} Error with {}", errorTag, key);
        return false;
    }
    // SurfacesOf is dereferenced unchecked, so callers must pass floor, wall or ceiling: the three
    // InitStyle wrappers pass fixed kinds and Preview checks first. The result true means that the
    // key was found; materials that failed to resolve appear only in the log.
    FillStyle(*SurfacesOf(surface), style);
    return true;
}

bool DecorTexModule::InitStyleSan(std::string_view key) { return InitStyle(TypeBackUp::Type_San, key, "InitStyleSan"); }
bool DecorTexModule::InitStyleTuong(std::string_view key) {
    return InitStyle(TypeBackUp::Type_Tuong, key, "InitStyleTuong");
}
bool DecorTexModule::InitStyleTran(std::string_view key) {
    return InitStyle(TypeBackUp::Type_Tran, key, "InitStyleTran");
}

// ---- the preview

void DecorTexModule::PreviewStyle(TypeBackUp surface, std::string_view key) {
    // The flag is raised even when Preview then returns without painting, for example for the
    // saved key; SaveStyle or BackUpStyle lowers it.
    Managers::GameManager::SetPreviewDecor(true);
    Preview(surface, key);
}

void DecorTexModule::Preview(TypeBackUp surface, std::string_view key) {
    if (!SurfacesOf(surface)) return;
    const std::string saved = EffectiveKey(surface);
    if (key == saved) return;
    // Looked up before anything is painted, so a preview never starts without a style to return
    // to.
    const Config::StyleDecorTexData* savedStyle = GetStyleDecor(saved);
    if (!savedStyle) {
        engine::CurrentLog().Error("GetStyleDecor Error with {}", saved);
        return;
    }
    const char* tag = surface == TypeBackUp::Type_San     ? "InitStyleSan"
                      : surface == TypeBackUp::Type_Tuong ? "InitStyleTuong"
                                                          : "InitStyleTran";
    // An unknown key paints nothing and leaves the earlier preview record as it was.
    if (!InitStyle(surface, key, tag)) return;
    // The record is the saved style, not the one previewed before. With A saved, previewing B and
    // then C records A both times, so cancelling goes straight back to A. There is one record for
    // all kinds, so a preview on another surface replaces it.
    _previewBackUp = PreviewDecorTex{surface, savedStyle};
}

void DecorTexModule::SaveStyle(TypeBackUp surface, std::string_view key) {
    Managers::GameManager::SetPreviewDecor(false);
    Save(surface, key);
}

// Writes only the key and paints nothing: the surfaces wear the new style because the preview
// painted it.
void DecorTexModule::Save(TypeBackUp surface, std::string_view key) {
    if (!SurfacesOf(surface) || key == EffectiveKey(surface)) return;
    // Clearing the record ends the preview, so a BackUp after the save does not paint the old
    // style over the new one.
    _previewBackUp = PreviewDecorTex{};
    Domain::GameModel& model = *_gameManager->Model;
    switch (surface) {
        case TypeBackUp::Type_San:
            model.SaveStyleSan(std::string(key));
            break;
        case TypeBackUp::Type_Tuong:
            model.SaveStyleTuong(std::string(key));
            break;
        case TypeBackUp::Type_Tran:
            model.SaveStyleTran(std::string(key));
            break;
        default:
            break;
    }
}

void DecorTexModule::BackUpStyle(TypeBackUp surface) {
    Managers::GameManager::SetPreviewDecor(false);
    BackUp(surface);
}

void DecorTexModule::BackUp(TypeBackUp surface) {
    const Surfaces* list = SurfacesOf(surface);
    // Paints only for the kind that was previewed last; without a recorded style, or for another
    // kind, the surfaces stay as they are.
    if (!list || _previewBackUp.TypeBackUpCurrent != surface || !_previewBackUp.styleDecorTexBackUp) return;
    FillStyle(*list, _previewBackUp.styleDecorTexBackUp);
}

// These per-kind calls go straight to the private steps and leave the game manager's preview flag
// alone, unlike PreviewStyle, SaveStyle and BackUpStyle.
void DecorTexModule::PreviewStyleSan(std::string_view key) { Preview(TypeBackUp::Type_San, key); }
void DecorTexModule::PreviewStyleTuong(std::string_view key) { Preview(TypeBackUp::Type_Tuong, key); }
void DecorTexModule::PreviewStyleTran(std::string_view key) { Preview(TypeBackUp::Type_Tran, key); }
void DecorTexModule::SaveStyleSan(std::string_view key) { Save(TypeBackUp::Type_San, key); }
void DecorTexModule::SaveStyleTuong(std::string_view key) { Save(TypeBackUp::Type_Tuong, key); }
void DecorTexModule::SaveStyleTran(std::string_view key) { Save(TypeBackUp::Type_Tran, key); }
void DecorTexModule::BackUpStyleSan() { BackUp(TypeBackUp::Type_San); }
void DecorTexModule::BackUpStyleTuong() { BackUp(TypeBackUp::Type_Tuong); }
void DecorTexModule::BackUpStyleTran() { BackUp(TypeBackUp::Type_Tran); }

}  // namespace Game::Level::Modules
