#pragma once

#include <type_traits>
#include <vector>

namespace QVNetWork {

// Type tests of the record mapping.
class Extension {
  public:
    // True for the generic list (std::vector of anything), false for every other type.
    template <class T>
    static constexpr bool IsGenericList() {
        return IsVector<std::remove_cvref_t<T>>::value;
    }

  private:
    template <class T>
    struct IsVector : std::false_type {};
    template <class E, class A>
    struct IsVector<std::vector<E, A>> : std::true_type {};
};

}  // namespace QVNetWork
