// The splash over the level load: the version, a progress bar and "Loading...N%". Built by the content.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "hud/base/base_hud.h"

namespace Game::UI::Hud {

class SplashScreenHudView final : public engine::ComponentOf<SplashScreenHudView, BaseHud> {
public:
    engine::Weak<engine::Image> _fillBarImage;
    engine::Weak<engine::Label> _appVersionText;
    engine::Weak<engine::Slider> _slider;
    engine::Weak<engine::Label> _loadingtext;

    engine::Image* FillBarImage() const { return _fillBarImage.Get(); }
    engine::Label* AppVersionText() const { return _appVersionText.Get(); }
    engine::Slider* LoadingSlider() const { return _slider.Get(); }
    engine::Label* LoadingText() const { return _loadingtext.Get(); }

    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(_fillBarImage);
        map.Remap(_appVersionText);
        map.Remap(_slider);
        map.Remap(_loadingtext);
    }
};

}  // namespace Game::UI::Hud
