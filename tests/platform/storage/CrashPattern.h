#pragma once

#include <cstdint>
#include <string>

#include "platform/storage/PreferenceStore.h"

namespace Zarno::Test {

// What the crash writer stores with the flush numbered seq: several keys that change together, a delete
// on every other flush, a key that changes type, and now and then a text long enough to span pages.
// A store that holds half of one flush fails CheckCrashPattern.
inline std::string CrashPayload(std::int32_t seq) {
    const std::size_t length = seq % 10 == 0 ? 6000 : static_cast<std::size_t>(seq % 97 + 1);
    return std::string(length, static_cast<char>('a' + seq % 26)) + std::to_string(seq);
}

inline void WriteCrashPattern(PreferenceStore& store, std::int32_t seq) {
    store.SetInt("seq", seq);
    store.SetString("text", CrashPayload(seq));
    store.SetInt("mirror", -seq);
    if (seq % 2 == 1) {
        store.SetInt("odd", seq);
    } else {
        store.DeleteKey("odd");
    }
    if (seq % 3 == 0) {
        store.SetInt("flip", seq);
    } else {
        store.SetString("flip", std::to_string(seq));
    }
}

// Empty when the store holds exactly the pattern of flush seq (0: nothing written yet), else what differs.
inline std::string CheckCrashPattern(const PreferenceStore& store, std::int32_t seq) {
    if (seq == 0) {
        return store.Keys().empty() ? "" : "keys present before the first flush";
    }
    std::string problems;
    if (store.GetString("text", "?") != CrashPayload(seq)) {
        problems += " text";
    }
    if (store.GetInt("mirror", 0) != -seq) {
        problems += " mirror";
    }
    if (seq % 2 == 1 ? store.GetInt("odd", 0) != seq : store.HasKey("odd")) {
        problems += " odd";
    }
    if (seq % 3 == 0 ? store.GetInt("flip", 0) != seq : store.GetString("flip", "") != std::to_string(seq)) {
        problems += " flip";
    }
    if (store.Keys().size() != (seq % 2 == 1 ? 5u : 4u)) {
        problems += " key count";
    }
    return problems.empty() ? "" : "flush " + std::to_string(seq) + " half applied:" + problems;
}

}  // namespace Zarno::Test
