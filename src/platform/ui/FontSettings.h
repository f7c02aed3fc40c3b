#pragma once

#include <string>
#include <vector>

namespace Zarno {

// Which system fonts the UI uses, found through fontconfig. The first of `families` that is
// installed draws Latin text; the fallback faces (the best match for each of `fallbackLanguages`,
// then a generic sans) draw whatever it lacks, Chinese among it.
struct FontSettings {
    std::vector<std::string> families{"Comfortaa", "Nunito", "Varela Round", "DejaVu Sans"};
    std::vector<std::string> fallbackLanguages{"zh-cn", "zh-tw"};
};

}  // namespace Zarno
