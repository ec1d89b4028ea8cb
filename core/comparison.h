#pragma once
// Multiset comparison of string lists (the cauldron's recipe check).
#include <string>
#include <vector>

namespace tavelle {

class Comparison {
public:
    // True when both lists hold the same strings the same number of times,
    // in any order. The arguments are not changed.
    static bool Equal(const std::vector<std::string>& t1, const std::vector<std::string>& t2);
    // Clears `outList`, appends every element of `origin` in order.
    static std::vector<std::string>& Copy(const std::vector<std::string>& origin,
                                          std::vector<std::string>& outList);
};

}  // namespace tavelle
