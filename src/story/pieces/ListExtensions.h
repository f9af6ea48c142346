#pragma once

#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace ListExtensions {

/// Swaps each element in turn with one drawn from the whole list.
template <class T>
void Shuffle(std::vector<T>& list) {
    for (T& element : list) std::swap(element, list[size_t(engine::Random().Range(0, int(list.size())))]);
}

/// A uniformly drawn element of a list that is not empty.
template <class T>
const T& Draw(const std::vector<T>& list) {
    return list[size_t(engine::Random().Range(0, int(list.size())))];
}

}  // namespace ListExtensions
