/*
 * Makes and removes scratch directories, and returns the two tree roots compiled in as macros.
 */
#include "support/TestPaths.h"

#include <unistd.h>
#include <cstdlib>
#include <stdexcept>

namespace Zarno::Test {

TempDir::TempDir() {
    // mkdtemp writes the unique name over the X's in this buffer, so path_ is taken from it only
    // afterwards.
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

std::filesystem::path SourceDir() {
    return ZARNO_SOURCE_DIR;
}

std::filesystem::path BinaryDir() {
    return ZARNO_BINARY_DIR;
}

}  // namespace Zarno::Test
