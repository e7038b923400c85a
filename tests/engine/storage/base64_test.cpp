#include "engine/storage/base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view s) {
    return {s.begin(), s.end()};
}

TEST(Base64, EncodesStandardVectors) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xfb\xff", "+/8="},  // the two last alphabet characters
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(EncodeBase64(Bytes(plain)), encoded) << plain;
        const auto decoded = DecodeBase64(encoded);
        ASSERT_TRUE(decoded) << encoded;
        EXPECT_EQ(*decoded, Bytes(plain)) << encoded;
    }
}

TEST(Base64, RoundTripsEveryByteValueAtEveryPaddingLength) {
    std::vector<std::uint8_t> all(256);
    for (int i = 0; i < 256; ++i) all[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    for (std::size_t length : {std::size_t{254}, std::size_t{255}, std::size_t{256}}) {
        const std::vector<std::uint8_t> bytes(all.begin(), all.begin() + std::ptrdiff_t(length));
        const std::string text = EncodeBase64(bytes);
        EXPECT_EQ(text.size() % 4, 0u);
        const auto decoded = DecodeBase64(text);
        ASSERT_TRUE(decoded) << length;
        EXPECT_EQ(*decoded, bytes);
    }
}

TEST(Base64, RejectsMalformedText) {
    const std::string_view rejected[] = {
        "Zg=",                         // length not a multiple of 4
        "Zg",                          // unpadded
        "Zm9vY",                       // unpadded, 5 characters
        "Z===",                        // three padding characters
        "====",                        // padding only
        "Zg==Zg==",                    // padding before the end
        "Zm=v",                        // padding inside a group
        "Zh==",                        // non-zero bits left over after one byte
        "Zm9=",                        // non-zero bits left over after two bytes
        "Zm9v\n",                      // whitespace is not skipped
        "Zm 9",                        // space inside
        "Zm-v",                        // URL-safe alphabet
        "Zm_v",                        // URL-safe alphabet
        std::string_view("Zm\0v", 4),  // NUL
        "Zm9\xc3",                     // byte outside ASCII
    };
    for (const auto text : rejected) EXPECT_FALSE(DecodeBase64(text)) << "accepted: " << text;
}

}  // namespace
}  // namespace engine
