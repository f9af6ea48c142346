#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

/// The cells of one grid that pieces hold. A cell counts each piece on it, so that freeing one piece's cells never
/// frees another's.
class CellOccupancy {
public:
    void Add(const std::vector<engine::IVec2>& cells) {
        for (const engine::IVec2& cell : cells) ++counts_[Key(cell)];
    }
    void Remove(const std::vector<engine::IVec2>& cells) {
        for (const engine::IVec2& cell : cells)
            if (const auto found = counts_.find(Key(cell)); found != counts_.end() && --found->second <= 0)
                counts_.erase(found);
    }
    bool Contains(engine::IVec2 cell) const { return counts_.contains(Key(cell)); }
    bool Empty() const { return counts_.empty(); }
    std::vector<engine::IVec2> Cells() const {
        std::vector<engine::IVec2> cells;
        for (const auto& [key, count] : counts_) cells.emplace_back(int(int32_t(key >> 32)), int(int32_t(key)));
        return cells;
    }

private:
    static int64_t Key(engine::IVec2 cell) { return int64_t(cell.x) << 32 | uint32_t(cell.y); }

    std::unordered_map<int64_t, int> counts_;
};
