// What every screen's look test asks of what it shows: touch targets a finger can hit, texts that read and fit,
// and named parts that stay inside their frame and clear of each other.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "content/ui/theme.h"
#include "engine/render/bitmap.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace looks {

struct Counted {
    int buttons = 0, labels = 0;
};

// Every active widget under `panel` that takes a touch is at least a finger wide both ways; every shown text is
// at least 26 px, fits its box and is no wider than it.
inline Counted ExpectReadableAndTouchable(engine::Node& panel, const std::string& what) {
    Counted counted;
    for (auto* widget : panel.GetComponentsInChildren<engine::Selectable>()) {
        if (!widget->IsActiveAndEnabled()) continue;
        ++counted.buttons;
        engine::Vec2 size = widget->GetNode().GetComponent<engine::RectTransform>()->Size();
        EXPECT_GE(std::min(size.x, size.y), content::ui::kMinTouch) << what << ": " << widget->GetNode().Name();
    }
    for (auto* label : panel.GetComponentsInChildren<engine::Label>()) {
        if (!label->IsActiveAndEnabled() || label->PlainText().empty()) continue;
        ++counted.labels;
        EXPECT_GE(label->DrawnFontSize(), 26.f) << what << ": " << label->PlainText();
        EXPECT_TRUE(label->Layout().fits) << what << ": " << label->PlainText();
        engine::Vec2 box = label->GetNode().GetComponent<engine::RectTransform>()->Size();
        EXPECT_LE(label->Layout().size.x, box.x + 0.5f) << what << ": " << label->PlainText();
    }
    return counted;
}

// Each named part (found by `find`) lies inside `frame` and clear of the others.
template <class Find>
void ExpectApart(const std::vector<std::string>& names, engine::Rect frame, Find&& find, const std::string& what) {
    std::vector<engine::Rect> rects;
    for (auto& name : names) {
        engine::Node* node = find(name);
        ASSERT_NE(node, nullptr) << name;
        engine::Rect r = node->GetComponent<engine::RectTransform>()->ScreenRect();
        EXPECT_EQ(r.Intersect(frame), r) << what << ": " << name << " leaves its frame";
        rects.push_back(r);
    }
    for (std::size_t i = 0; i < rects.size(); ++i)
        for (std::size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_FALSE(rects[i].Overlaps(rects[j])) << what << ": " << names[i] << " and " << names[j];
}

// The same for parts below `panel`.
inline void ExpectApart(engine::Node& panel, const std::vector<std::string>& names, engine::Rect frame,
                        const std::string& what) {
    ExpectApart(
        names, frame, [&](const std::string& name) { return panel.FindDescendant(name); }, what);
}

// How many colours (five bits a channel) the middle of `picture` shows: sampled every `step` pixels from 1/`parts`
// to (`parts` - 1)/`parts` of each side. A model that draws nothing leaves one or two.
inline std::size_t MiddleColours(const engine::Bitmap& picture, int parts, int step) {
    std::set<std::uint32_t> colours;
    for (int y = picture.height / parts; y < (parts - 1) * picture.height / parts; y += step)
        for (int x = picture.width / parts; x < (parts - 1) * picture.width / parts; x += step) {
            engine::Color c = picture.Get(x, y);
            colours.insert(std::uint32_t(c.r * 31) << 10 | std::uint32_t(c.g * 31) << 5 | std::uint32_t(c.b * 31));
        }
    return colours.size();
}

}  // namespace looks
