#pragma once

namespace Fendrik {

// The built-in ad unit ids (32 lowercase hexadecimal characters each): the defaults of the remote
// settings "ns_ad_banner_id" and "ns_ad_rewarded_id".
struct AdsManagerParam {
    static constexpr const char* banner = "3f9c2a7e5b1d4c8e9a0b6d2f4e7c1a58";
    static constexpr const char* rewarded = "8d4b1f6e2c9a7035e1b4d8c2f6a9e3b7";
};

}  // namespace Fendrik
