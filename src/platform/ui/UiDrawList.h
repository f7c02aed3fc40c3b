#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/UiQuad.h"
#include "platform/ui/UiVertex.h"

namespace Zarno {

// The UI of one frame as vertices, indices and batches. Quads keep their order; consecutive quads
// share a batch unless both sample textures and the textures differ (untextured shapes join any
// batch), so a screen whose art and glyphs live in one atlas page is one draw call. Clipping happens
// here, on the quads, so masks cost no extra batches. Cleared buffers keep their memory: building the
// same screen again allocates nothing.
class UiDrawList {
public:
    struct Batch {
        std::uint32_t texture = 0;  // 0: the quads sample nothing
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    void Clear();
    // Adds the quad, cut to `clip` when given; quads outside the clip or with no area are dropped.
    void Add(const UiQuad& quad, const UiRect* clip = nullptr);
    // The next quad added starts a new batch (where a part drawn under another transform begins).
    void BreakBatch() { breakBatch_ = true; }

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<Batch>& batches() const { return batches_; }
    std::size_t quadCount() const { return vertices_.size() / 4; }

private:
    std::vector<UiVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
    bool breakBatch_ = false;
};

}  // namespace Zarno
