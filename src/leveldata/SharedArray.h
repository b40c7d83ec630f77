#pragma once

#include <memory>
#include <vector>

// An array that several level tables hold as one: a change through one holder shows in all.
template <class T>
using SharedArray = std::shared_ptr<std::vector<T>>;

template <class T>
SharedArray<T> MakeSharedArray(size_t size = 0) {
    return std::make_shared<std::vector<T>>(size);
}
