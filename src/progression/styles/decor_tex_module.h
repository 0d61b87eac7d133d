// The floor, wall and ceiling styles. At start it paints the store's surfaces in the saved styles (the walls of
// the store sections too, unlocked or not, so a section opened later already wears the wall style) and counts the
// three styles' bonus stats. The style preview shows a style unsaved, then either saves it or paints the saved one
// back. Style keys are compared as text; a saved key that is empty or names no style stands for that surface's
// default style.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "foundation/config/catalogue_enums.h"
#include "foundation/core/injection.h"
#include "foundation/core/module.h"

namespace engine {
class Material;
class World;
}  // namespace engine
namespace Game::Config {
class DecorTexMoskConfig;
class StyleDecorTexData;
class GameConfig;
class DecorationItemConfig;
}  // namespace Game::Config
namespace Game::Core {
class Timer;
}
namespace Game::Managers {
class GameManager;
}
namespace Game::Level::Decor {
class ItemDecorTexObject;
}

namespace Game::Level::Modules {

class ExpandStoreModule;

// The style materials by the names the style table uses, one set per running world. The content gives the maker
// when it builds the level; a material is made on first ask and kept, so only the styles worn or previewed cost
// a texture.
struct StyleMaterialRegistry {
    std::unordered_map<std::string, std::shared_ptr<engine::Material>> materials;
    // None for a name it does not know.
    std::function<std::shared_ptr<engine::Material>(const std::string& name)> make;

    static StyleMaterialRegistry& Of(engine::World& world);
    // The kept material, else a new one from the maker; none for a name neither knows.
    std::shared_ptr<engine::Material> Find(const std::string& name);
};

// The module's place in the level; it carries nothing.
class DecorTexModuleView final : public engine::ComponentOf<DecorTexModuleView> {};

// The style a preview replaced, to paint back when the preview is cancelled.
struct PreviewDecorTex {
    Config::TypeBackUp TypeBackUpCurrent = Config::TypeBackUp::None;
    const Config::StyleDecorTexData* styleDecorTexBackUp = nullptr;
};

class DecorTexModule final : public ModuleOf<DecorTexModuleView> {
public:
    using Surfaces = std::vector<engine::Weak<Decor::ItemDecorTexObject>>;

    explicit DecorTexModule(DecorTexModuleView* view);

    void InjectFields(Injection::Injector& inject) override;
    void Initialize() override;
    void Dispose() override;

    // ---- the style preview's three steps; a surface kind other than floor, wall or ceiling does nothing
    // Shows the style unsaved; the saved style itself paints nothing.
    void PreviewStyle(Config::TypeBackUp surface, std::string_view key);
    // Makes it the saved style (the file is written at the next save of the game).
    void SaveStyle(Config::TypeBackUp surface, std::string_view key);
    // Paints the style that was saved when the preview of that kind began.
    void BackUpStyle(Config::TypeBackUp surface);

    // ---- per kind: paint one kind with a style key; false (and an error line) for a key the table lacks
    bool InitStyleSan(std::string_view key);
    bool InitStyleTuong(std::string_view key);
    bool InitStyleTran(std::string_view key);
    void PreviewStyleSan(std::string_view key);
    void PreviewStyleTuong(std::string_view key);
    void PreviewStyleTran(std::string_view key);
    void SaveStyleSan(std::string_view key);
    void SaveStyleTuong(std::string_view key);
    void SaveStyleTran(std::string_view key);
    void BackUpStyleSan();
    void BackUpStyleTuong();
    void BackUpStyleTran();

    // Each surface gets the style's material for its part, else the style's default.
    void FillStyle(const Surfaces& surfaces, const Config::StyleDecorTexData* style);

    const Surfaces& GetSans() const { return _sanS; }
    const Surfaces& GetTuongs() const { return _tuongS; }
    const Surfaces& GetTrans() const { return _tranS; }
    // The style under that key; none when the table lacks it.
    const Config::StyleDecorTexData* GetStyleDecor(std::string_view key) const;
    // The saved key of a kind as it stands in the save (empty for another kind).
    std::string SavedKey(Config::TypeBackUp surface) const;
    // The style a kind wears when nothing else is chosen: the saved key when the table has it, else the
    // configured default of that kind.
    std::string EffectiveKey(Config::TypeBackUp surface) const;
    const PreviewDecorTex& PreviewBackUp() const { return _previewBackUp; }

private:
    const Surfaces* SurfacesOf(Config::TypeBackUp surface) const;
    void Preview(Config::TypeBackUp surface, std::string_view key);
    void Save(Config::TypeBackUp surface, std::string_view key);
    void BackUp(Config::TypeBackUp surface);
    bool InitStyle(Config::TypeBackUp surface, std::string_view key, const char* errorTag);
    std::shared_ptr<engine::Material> ResolveMaterial(const std::string& name) const;

    Injection::Inject<Core::Timer> _timer;
    Injection::Inject<Managers::GameManager> _gameManager;
    Injection::Inject<ExpandStoreModule> _expandStoreModule;
    Injection::Inject<Config::DecorTexMoskConfig> _decorTexConfig;
    Injection::Inject<Config::GameConfig> _gameConfig;
    Injection::Inject<Config::DecorationItemConfig> _decorationItemConfig;

    Surfaces _sanS, _tuongS, _tranS;
    PreviewDecorTex _previewBackUp;
};

}  // namespace Game::Level::Modules
