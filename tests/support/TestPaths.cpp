#include "support/TestPaths.h"

#include <unistd.h>
#include <cstdlib>
#include <stdexcept>

namespace Zarno::Test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zarno-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace Zarno::Test
