/*
 * Builds the end of an error message about an unknown name: the closest known name by edit
 * distance, ignoring case, or else the list of known names when it is short enough.
 */
#include "engine/animation/NameSuggestion.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

constexpr size_t kListedNames = 12;

std::string Lower(std::string s) {
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

// Letters to insert, delete or replace to turn a into b.
size_t EditDistance(const std::string& a, const std::string& b) {
    // One row of the distance table is enough: row[j] is the cost of turning the letters of a
    // taken so far into the first j of b, and diagonal saves the value overwritten one step
    // earlier.
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = up;
        }
    }
    return row[b.size()];
}

}  // namespace

std::string NameSuggestion(const std::string& name, const std::vector<std::string>& known) {
    const std::string lower = Lower(name);
    const std::string* best = nullptr;
    size_t bestDistance = 3;  // more than two letters apart is no suggestion
    for (const std::string& k : known) {
        const size_t d = EditDistance(lower, Lower(k));
        if (d < bestDistance) {
            bestDistance = d;
            best = &k;
        }
    }
    // A name no longer than its distance shares too little: "ab" and "cd" are 2 apart, so nothing
    // is suggested.
    if (best && (bestDistance == 0 || name.size() > bestDistance)) return " (did you mean \"" + *best + "\"?)";
    if (known.empty() || known.size() > kListedNames) return "";
    std::string list;
    for (const std::string& k : known) list += (list.empty() ? "" : ", ") + k;
    return " (known: " + list + ")";
}

}  // namespace engine
