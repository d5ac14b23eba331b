/*
 * Measures and places children in a grid of equal cells. The two Calculate methods turn column and
 * row counts into the sizes the group reports, and the two SetLayout methods share
 * SetCellsAlongAxis. The passes must run horizontal before vertical: the flexible row count is
 * worked out from the element's width, and children are sized in the horizontal pass but
 * positioned on both axes in the vertical one.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

BRINDLE_COMPONENT(GridLayoutGroup);

namespace {

// Division rounded up, for counting the lines that hold all children: 7 children at 3 per line
// give (7 + 2) / 3 = 3. A per of zero or less gives 0 instead of dividing.
int CeilDiv(int count, int per) {
    return per <= 0 ? 0 : (count + per - 1) / per;
}

} // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    int minColumns = 0;
    int preferredColumns = 0;
    if (constraint_ == GridConstraint::FixedColumnCount) {
        minColumns = constraintCount_;
        preferredColumns = constraintCount_;
    } else if (constraint_ == GridConstraint::FixedRowCount) {
        minColumns = CeilDiv(count, constraintCount_);
        preferredColumns = minColumns;
    } else {
        minColumns = 1;
        // The preferred shape is close to a square: 7 children have a root of about 2.65, so 3
        // columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const auto paddingTotal = static_cast<float>(padding_.horizontal());
    const float step = cellSize_.x + spacing_.x;
    // Each column brings one spacing, and the last one is taken off again. With cells 100 wide,
    // spacing 10 and no padding, 3 columns need 3 * 110 - 10 = 320.
    SetLayoutInputForAxis(paddingTotal + step * static_cast<float>(minColumns) - spacing_.x,
                          paddingTotal + step * static_cast<float>(preferredColumns) - spacing_.x, -1.0F, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren().size());
    int minRows = 0;
    if (constraint_ == GridConstraint::FixedColumnCount) {
        minRows = CeilDiv(count, constraintCount_);
    } else if (constraint_ == GridConstraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        // Columns that fit the present width, by the same formula as fit in SetCellsAlongAxis;
        // keep the two alike, or the reported height will not match the rows placed. Width 350,
        // cells 100 and spacing 10 give 360.001 / 110, so 3 columns, and 7 children need 3 rows.
        const RectTransform* own = ownRect();
        const float width = own != nullptr ? own->rect().width : 0.0F;
        const int columns = std::max(
            1, static_cast<int>(std::floor((width - static_cast<float>(padding_.horizontal()) + spacing_.x + 0.001F) /
                                           (cellSize_.x + spacing_.x))));
        minRows = CeilDiv(count, columns);
    }
    const float space =
        static_cast<float>(padding_.vertical()) + (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
    SetLayoutInputForAxis(space, space, -1.0F, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    SetCellsAlongAxis(0);
}

void GridLayoutGroup::SetLayoutVertical() {
    SetCellsAlongAxis(1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    const int count = static_cast<int>(children.size());
    if (axis == 0) {
        // The sizes first; the places need both axes and come with the vertical pass.
        for (RectTransform* child : children) {
            // Both anchors sit on one point, the parent's upper left corner, so sizeDelta is the
            // child's whole size and does not vary with the parent's.
            child->SetAnchorMin(Vector2(0.0F, 1.0F));
            child->SetAnchorMax(Vector2(0.0F, 1.0F));
            child->SetSizeDelta(cellSize_);
        }
        return;
    }
    const RectTransform* own = ownRect();
    if (own == nullptr || count == 0) {
        return;
    }
    const Vector2 size = own->rect().size();
    int cellsX = 1;
    int cellsY = 1;
    if (constraint_ == GridConstraint::FixedColumnCount) {
        cellsX = constraintCount_;
        cellsY = std::max(1, CeilDiv(count, cellsX));
    } else if (constraint_ == GridConstraint::FixedRowCount) {
        cellsY = constraintCount_;
        cellsX = std::max(1, CeilDiv(count, cellsY));
    } else {
        // The gap is added to the space because n cells have only n - 1 gaps. The 0.001 keeps an
        // exact fit from losing a cell to rounding: 320 gives 330.001 / 110, so 3. A step of zero
        // or less yields 1 rather than a bad division.
        const auto fit = [](float available, float cell, float gap) {
            return cell + gap <= 0.0F
                       ? 1
                       : std::max(1, static_cast<int>(std::floor((available + gap + 0.001F) / (cell + gap))));
        };
        cellsX = fit(size.x - static_cast<float>(padding_.horizontal()), cellSize_.x, spacing_.x);
        cellsY = fit(size.y - static_cast<float>(padding_.vertical()), cellSize_.y, spacing_.y);
    }
    // Splits the corner's number into right (1) and lower (1) flags: UpperRight, 1, gives 1 and 0;
    // LowerLeft, 2, gives 0 and 1. Renumbering GridCorner would break this.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int perMainAxis = 0;
    int actualX = 0;
    int actualY = 0;
    // Trims the block to the cells in use, so that alignment ignores empty columns: 2 children
    // where 3 columns fit give actualX 2. The early return for no children keeps the clamp's upper
    // bound count from falling below 1.
    if (startAxis_ == GridAxis::Horizontal) {
        perMainAxis = cellsX;
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, CeilDiv(count, perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, CeilDiv(count, perMainAxis));
    }
    const Vector2 required(static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
                           static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y);
    const Vector2 start(StartOffset(0, required.x), StartOffset(1, required.y));
    // With 3 cells per line, index 5 lands at x 2, y 1 when filling rows, and at x 1, y 2 when
    // filling columns.
    for (int index = 0; index < count; ++index) {
        int x = 0;
        int y = 0;
        if (startAxis_ == GridAxis::Horizontal) {
            x = index % perMainAxis;
            y = index / perMainAxis;
        } else {
            x = index / perMainAxis;
            y = index % perMainAxis;
        }
        // Mirrors within the used columns, not all that would fit: with actualX 3, the first child
        // goes to column 2.
        if (cornerX == 1) {
            x = actualX - 1 - x;
        }
        if (cornerY == 1) {
            y = actualY - 1 - y;
        }
        RectTransform& child = *children[static_cast<std::size_t>(index)];
        SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x), cellSize_.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y), cellSize_.y);
    }
}

} // namespace Engine
