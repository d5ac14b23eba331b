#pragma once
// GridLayoutGroup: the children in cells of cellSize, spacing apart, filled row by row (startAxis Horizontal) or
// column by column from startCorner. The columns (or rows) are as many as fit the element's inner size
// (constraint Flexible), or a fixed count (FixedColumnCount / FixedRowCount with constraintCount). Every child
// takes the cell's size; childAlignment places the block of cells in the inner space. As a layout element the grid
// states the size its cells need.
//
// Content fields: LayoutGroup's, "cellSize", "spacing", "startCorner" ("UpperLeft", "UpperRight", "LowerLeft",
// "LowerRight"), "startAxis" ("Horizontal", "Vertical"), "constraint" ("Flexible", "FixedColumnCount",
// "FixedRowCount"), "constraintCount".
//
// Thread: the main thread only.

#include "engine/core/math/Vector2.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "runtime/EnumInfo.h"

namespace Engine {

enum class GridCorner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
BRINDLE_ENUM(GridCorner, "Engine.UI", "Corner", UpperLeft, UpperRight, LowerLeft, LowerRight);
enum class GridAxis { Horizontal = 0, Vertical = 1 };
BRINDLE_ENUM(GridAxis, "Engine.UI", "Axis", Horizontal, Vertical);
enum class GridConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };
BRINDLE_ENUM(GridConstraint, "Engine.UI", "Constraint", Flexible, FixedColumnCount, FixedRowCount);

class GridLayoutGroup final : public LayoutGroup {
public:
    BRINDLE_OBJECT(GridLayoutGroup)

    GridLayoutGroup() = default;

    const Vector2& cellSize() const noexcept { return cellSize_; }
    void SetCellSize(const Vector2& value) noexcept { Change(cellSize_, value); }
    const Vector2& spacing() const noexcept { return spacing_; }
    void SetSpacing(const Vector2& value) noexcept { Change(spacing_, value); }
    GridCorner startCorner() const noexcept { return startCorner_; }
    void SetStartCorner(GridCorner value) noexcept { Change(startCorner_, value); }
    GridAxis startAxis() const noexcept { return startAxis_; }
    void SetStartAxis(GridAxis value) noexcept { Change(startAxis_, value); }
    GridConstraint constraint() const noexcept { return constraint_; }
    void SetConstraint(GridConstraint value) noexcept { Change(constraint_, value); }
    int constraintCount() const noexcept { return constraintCount_; }
    // At least 1.
    void SetConstraintCount(int value) noexcept { Change(constraintCount_, value < 1 ? 1 : value); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void SetCellsAlongAxis(int axis);

    Vector2 cellSize_{100.0F, 100.0F};
    Vector2 spacing_{0.0F, 0.0F};
    GridCorner startCorner_ = GridCorner::UpperLeft;
    GridAxis startAxis_ = GridAxis::Horizontal;
    GridConstraint constraint_ = GridConstraint::Flexible;
    int constraintCount_ = 2;

    BRINDLE_DERIVED_FIELDS(GridLayoutGroup, LayoutGroup, BRINDLE_STORED_FIELD("cellSize", cellSize_),
                           BRINDLE_STORED_FIELD("spacing", spacing_), BRINDLE_STORED_FIELD("startCorner", startCorner_),
                           BRINDLE_STORED_FIELD("startAxis", startAxis_),
                           BRINDLE_STORED_FIELD("constraint", constraint_),
                           BRINDLE_STORED_FIELD("constraintCount", constraintCount_))
};
BRINDLE_TYPE(GridLayoutGroup, "Engine.UI", "GridLayoutGroup", Bases<LayoutGroup>);

} // namespace Engine
