// The boot loading screen as the player sees it: big enough to touch and read at every window shape, nothing cut
// or overlapping, the privacy question answered by a real touch, and every modal part swallowing the touches
// behind it. With QV_LOOK_DIR set, pictures of the title card, the question and both popups are written there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "content/loading/loading_screen.h"
#include "content/ui/theme.h"
#include "engine/render/bitmap.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "services/loading/loading_screen_container.h"
#include "support/play_fixture.h"

namespace {

using engine::Vec2;
using Game::Services::LoadingScreenContainer;

class LoadingLook : public play::PlayFixture {
protected:
    void SetUp() override {
        ui->LoadStandardFonts();
        theme = std::make_unique<content::ui::Theme>(*ui);
        screenView = &content::loading::BuildLoadingScreen(*theme, level);
        // The button on this canvas is there to be covered: the privacy test looks it up to see
        // that the loading screen stops touches from reaching it.
        behind = &ScreenCanvas("Hud", 50);
        TouchBox(*behind, "ShopButton", {1500, 60}, {300, 140});
        Wake();
        screenView->SetValueSliderLoading(0.62f);
        // Sets the slider directly as well, without raising its change callbacks, so the bar is
        // measured and pictured at 62 percent.
        screenView->slider->SetValueWithoutNotify(0.62f);
        Frame();
    }

    engine::Node& Canvas() const { return *level.Find("LoadingScreen"); }

    // Every widget that takes a touch is big enough, every text readable and inside its box, on what shows.
    void ExpectReadableAndTouchable(const std::string& what) {
        // Callers resize the window or open a popup just before this call; the frame lets the
        // layout catch up, so the sizes below aren't stale.
        Frame();
        for (auto* widget : Canvas().GetComponentsInChildren<engine::Selectable>()) {
            // Hidden or disabled widgets take no touch, so their size doesn't matter.
            if (!widget->IsActiveAndEnabled() || !widget->IsInteractable()) continue;
            Vec2 size = widget->GetNode().GetComponent<engine::RectTransform>()->Size();
            EXPECT_GE(size.x, content::ui::kMinTouch) << what << ": " << widget->GetNode().Name();
            EXPECT_GE(size.y, content::ui::kMinTouch) << what << ": " << widget->GetNode().Name();
        }
        for (auto* label : Canvas().GetComponentsInChildren<engine::Label>()) {
            if (label->PlainText().empty()) continue;
            EXPECT_GE(label->DrawnFontSize(), 26.f) << what << ": " << label->GetNode().Name();
            EXPECT_TRUE(label->Layout().fits) << what << ": " << label->PlainText();
            Vec2 box = label->GetNode().GetComponent<engine::RectTransform>()->Size();
            // Half a unit of slack absorbs rounding: a box 200 wide accepts text measured at
            // 200.5.
            EXPECT_LE(label->Layout().size.x, box.x + 0.5f) << what << ": " << label->PlainText();
            EXPECT_LE(label->Layout().size.y, box.y + 0.5f) << what << ": " << label->PlainText();
        }
    }

    // The named boxes under `scope` lie inside the window and clear of each other.
    void ExpectApart(const std::string& scope, const std::vector<std::string>& names, const std::string& what) {
        const engine::Rect window{{0, 0}, Vec2(screen.size)};
        // An empty scope searches the whole loading screen; otherwise the names are looked up
        // under that panel.
        engine::Node* base = scope.empty() ? &Canvas() : Canvas().FindDescendant(scope);
        ASSERT_NE(base, nullptr) << scope;
        std::vector<engine::Rect> rects;
        for (auto& name : names) {
            engine::Node* node = base->FindDescendant(name);
            ASSERT_NE(node, nullptr) << name;
            engine::Rect r = node->GetComponent<engine::RectTransform>()->ScreenRect();
            // Clipping to the window must leave the box unchanged. One spanning 1200 to 1300 in a
            // window 1280 wide is cut at 1280, no longer equals itself, and fails.
            EXPECT_EQ(r.Intersect(window), r) << what << ": " << name << " leaves the window";
            rects.push_back(r);
        }
        // Compares each pair once: three names give 0-1, 0-2 and 1-2. A missing node returns
        // earlier, so rects and names share their indices here.
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j)
                EXPECT_FALSE(rects[i].Overlaps(rects[j])) << what << ": " << names[i] << " and " << names[j];
    }

    engine::WidgetLookup Look(const std::string& name) { return ui->FindWidget(name); }

    void TapWidget(const std::string& name) {
        engine::WidgetLookup found = Look(name);
        // An ASSERT in a helper returns from the helper and not from the test, so after a failed
        // tap the caller's own checks still run.
        ASSERT_EQ(found.visibility, engine::WidgetVisibility::Visible)
            << name << " covered by " << (found.coveredBy ? found.coveredBy->Name() : std::string("?"));
        Press(1, found.tapPoint);
        Lift(1);
    }

    void Shot(const std::string& name) {
        const char* look = std::getenv("QV_LOOK_DIR");
        if (!look) return;
        // Drawing is switched on for a single frame, which must run before the screen is read
        // back. With the variable set, a test therefore runs one frame more per picture.
        screen.drawThisFrame = true;
        Frame();
        engine::WritePng(world.System<engine::Renderer>().ReadScreen(), std::filesystem::path(look) / name);
        screen.drawThisFrame = false;
    }

    std::unique_ptr<content::ui::Theme> theme;
    LoadingScreenContainer* screenView = nullptr;
    engine::Node* behind = nullptr;
};

TEST_F(LoadingLook, TheTitleCardFitsEveryWindowShape) {
    const std::pair<engine::IVec2, const char*> shapes[] = {
        {{1280, 720}, "16:9"}, {{1280, 576}, "20:9"}, {{960, 720}, "4:3"}};
    for (auto [size, name] : shapes) {
        screen.size = size;
        ExpectReadableAndTouchable(name);
        ExpectApart("", {"Awning", "TitleCard", "Counter"}, name);
        ExpectApart("", {"TitleCard", "Version"}, name);
        // The second character tells the shapes apart: '6' in 16:9, '0' in 20:9, and the colon in
        // 4:3 falls through to the last name. The file names use an x because Windows doesn't
        // allow a colon there.
        Shot(std::string("loading-") + (name[1] == '6' ? "16x9" : name[1] == '0' ? "20x9" : "4x3") + ".png");
    }
}

TEST_F(LoadingLook, ThePrivacyQuestionIsAnsweredByTouchAndCoversEverything) {
    EXPECT_EQ(Look("ShopButton").visibility, engine::WidgetVisibility::Covered);
    screenView->StartQuestConsent();
    Frame();
    ExpectReadableAndTouchable("question");
    ExpectApart("ConsentPanel", {"Icon", "Title", "Message", "ConsentClose", "ConsentOk"}, "question");
    EXPECT_EQ(Look("Version").visibility, engine::WidgetVisibility::Covered);  // the dimmer takes every touch
    Shot("loading-consent.png");
    TapWidget("ConsentOk");
    EXPECT_TRUE(screenView->IsConsendFinish());
    EXPECT_FALSE(level.FindDescendant("ConsentPanel")->ActiveInHierarchy());
}

TEST_F(LoadingLook, BothPopupsReadWellAndTakeTheirTaps) {
    screenView->_popupUpdateVersion->InitLoad(Game::Config::TypeUpdateVersion::ShouldUpdate, {});
    ExpectReadableAndTouchable("update");
    ExpectApart("UpdatePopup", {"Icon", "Title", "Message", "UpdateLater", "UpdateNow"}, "update");
    EXPECT_EQ(Look("Version").visibility, engine::WidgetVisibility::Covered);
    Shot("loading-update.png");
    // Closes this popup before the network one opens, so the second half measures and taps that
    // one alone.
    TapWidget("UpdateLater");
    EXPECT_FALSE(level.FindDescendant("UpdatePopup")->ActiveInHierarchy());

    int retries = 0;
    struct Counter : engine::Object {
        int* count;
        void Retry() { ++*count; }
    } counter;
    // The pointer must be set before the delegate is handed over, since Retry writes through it.
    counter.count = &retries;
    screenView->OpenNetworkConnect(engine::Delegate<>::Bind(&counter, &Counter::Retry));
    ExpectReadableAndTouchable("network");
    ExpectApart("NetworkPopup", {"Icon", "Title", "Message", "TryConnect"}, "network");
    EXPECT_FALSE(level.FindDescendant("LoadingBar")->ActiveInHierarchy());
    Shot("loading-network.png");
    TapWidget("TryConnect");
    // The retry is given 2.2 seconds to arrive after the tap. The count must then be exactly one,
    // so a callback that fired twice in that time would fail too, and the loading bar hidden by
    // the popup must be back.
    Seconds(2.2f);
    EXPECT_EQ(retries, 1);
    EXPECT_TRUE(level.FindDescendant("LoadingBar")->ActiveInHierarchy());
}

}  // namespace
