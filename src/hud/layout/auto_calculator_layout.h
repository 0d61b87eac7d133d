// Sizes the cells of grids and lists from the size of a rectangle, once, when they start, so that menus fit any
// screen. Arithmetic in single-precision floats; whole numbers truncate toward zero.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class GridLayout;
class RectTransform;
class VerticalLayout;
}  // namespace engine

namespace Game::UI {

enum class Axis { Horizontal = 0, Vertical = 1 };
enum class AxisPadding { None = -1, Left = 0, Right = 1, Top = 2, Bottom = 3 };

class AutoCalculatorGridLayoutGroup final : public engine::ComponentOf<AutoCalculatorGridLayoutGroup> {
public:
    engine::Weak<engine::GridLayout> GridLayout;
    engine::Weak<engine::RectTransform> RectTransformParent;
    Axis AsisStart = Axis::Horizontal;
    int ConstranintCount = 2;
    float RatioCellNotAsis = 0.45f;
    float RatioLeftRightPadding = 0;
    AxisPadding AddPaddingMore = AxisPadding::Left;
    float ValueRatioPaddingAdd = 0;
    bool IsAddPaddingMirror = false;

    void Calculator();
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override { Calculator(); }
};

class AutoCalculatorGridLayoutGroupV2 final : public engine::ComponentOf<AutoCalculatorGridLayoutGroupV2> {
public:
    engine::Weak<engine::RectTransform> RectTransformParent;
    engine::Weak<engine::GridLayout> GridLayout;
    int CountCol = 3;
    int CountRow = 4;
    float SpaceCol = 0.07f;  // share of the width left to gaps
    float SpaceRow = 0.07f;  // share of the height left to gaps

    void Calculator();
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override { Calculator(); }
};

class AutoCalculatorVerticalLayoutGroup final : public engine::ComponentOf<AutoCalculatorVerticalLayoutGroup> {
public:
    engine::Weak<engine::VerticalLayout> VerticalLayoutGroup;
    std::vector<engine::Weak<engine::RectTransform>> RectTransformsTargetHeight;
    engine::Weak<engine::RectTransform> TargetRect;
    float Height = 0;  // worked out at start

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Game::UI
