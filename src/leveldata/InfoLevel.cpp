/*
 * Compares two levels by the values of their records, list by list and in order.
 */
#include "leveldata/InfoLevel.h"

namespace {

template <class T>
bool SameRecords(const std::vector<std::shared_ptr<T>>& a,
                 const std::vector<std::shared_ptr<T>>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Two null entries count as equal; a null against a record does not.
        if (!a[i] || !b[i]) {
            if (a[i] != b[i]) return false;
        } else if (!(*a[i] == *b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool InfoLevel::SameValues(const InfoLevel& other) const {
    return SameRecords(basic, other.basic) && SameRecords(meteorite, other.meteorite) &&
           SameRecords(Boss, other.Boss);
}
