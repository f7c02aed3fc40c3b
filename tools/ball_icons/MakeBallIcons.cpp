// zarno_make_ball_icons ASSET_ROOT: renders every ball template to its shop icon,
// templates/balls/<id>.json → ui/balls/<id>.png (scripts/make-ball-icons runs it).
#include <cstdio>
#include <filesystem>

#include "BallIconSet.h"

// A template that fails is reported and skipped, so the rest still get their icons. The exit code
// is 0 when none failed, 1 when at least one did and 2 for a wrong argument count.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ASSET_ROOT\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    Zarno::Icons::BallIconSet icons(root);
    std::error_code ec;
    std::filesystem::create_directories(root / "ui/balls", ec);
    int failed = 0;
    for (const std::string& templ : icons.Templates()) {
        Zarno::PixelImage image;
        std::string error;
        const std::string out = (root / Zarno::Icons::BallIconSet::IconPath(templ)).string();
        // The || stops at the first failure, so a PNG is written only after a successful render.
        if (!icons.Render(templ, image, error) || !image.WritePng(out, error)) {
            std::fprintf(stderr, "%s: %s\n", templ.c_str(), error.c_str());
            ++failed;
            continue;
        }
        std::printf("%s -> %s\n", templ.c_str(), out.c_str());
    }
    return failed == 0 ? 0 : 1;
}
