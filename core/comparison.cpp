/*
 * Compares string lists without regard to order, and copies one list over another.
 */
#include "core/comparison.h"

#include <algorithm>

namespace tavelle {

// Strikes out equal pairs from two copies: {a, a, b} against {a, b, b} fails when the second a
// finds no partner.
bool Comparison::Equal(const std::vector<std::string>& t1, const std::vector<std::string>& t2) {
    std::vector<std::string> a = t1, b = t2;
    for (;;) {
        if (a.size() != b.size()) return false;
        if (a.empty()) return true;
        auto found = std::find(b.begin(), b.end(), a.front());
        if (found == b.end()) return false;
        a.erase(a.begin());
        b.erase(found);
    }
}

std::vector<std::string>& Comparison::Copy(const std::vector<std::string>& origin,
                                           std::vector<std::string>& outList) {
    outList.clear();
    outList.insert(outList.end(), origin.begin(), origin.end());
    return outList;
}

}  // namespace tavelle
