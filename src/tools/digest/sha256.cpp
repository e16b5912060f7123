#include "tools/digest/sha256.h"

#include <bit>
#include <cstring>
#include <type_traits>

#include "tools/digest/byte_order.h"

namespace quintrelo {

// The wipe in Final covers every byte of the object only if no gap lies
// between the fields.
static_assert(std::is_standard_layout_v<TFastSHA256::Fields>);
static_assert(offsetof(TFastSHA256::Fields, BitCountHi) == 32);
static_assert(offsetof(TFastSHA256::Fields, BitCountLo) == 36);
static_assert(offsetof(TFastSHA256::Fields, Buffer) == 40);
static_assert(offsetof(TFastSHA256::Fields, BufFill) == 104);
static_assert(sizeof(TFastSHA256::Fields) == 108);

namespace {

using digest::kBlockSize;
using digest::LoadBE32;
using digest::StoreBE32;

// Initial hash words and round constants of FIPS 180-4, sections 5.3.3 and
// 4.2.2.
constexpr std::uint32_t kInitialState[8] = {0x6A09E667, 0xBB67AE85, 0x3C6EF372, 0xA54FF53A,
                                            0x510E527F, 0x9B05688C, 0x1F83D9AB, 0x5BE0CD19};

constexpr std::uint32_t kRoundConstants[64] = {
    0x428A2F98, 0x71374491, 0xB5C0FBCF, 0xE9B5DBA5, 0x3956C25B, 0x59F111F1, 0x923F82A4, 0xAB1C5ED5,
    0xD807AA98, 0x12835B01, 0x243185BE, 0x550C7DC3, 0x72BE5D74, 0x80DEB1FE, 0x9BDC06A7, 0xC19BF174,
    0xE49B69C1, 0xEFBE4786, 0x0FC19DC6, 0x240CA1CC, 0x2DE92C6F, 0x4A7484AA, 0x5CB0A9DC, 0x76F988DA,
    0x983E5152, 0xA831C66D, 0xB00327C8, 0xBF597FC7, 0xC6E00BF3, 0xD5A79147, 0x06CA6351, 0x14292967,
    0x27B70A85, 0x2E1B2138, 0x4D2C6DFC, 0x53380D13, 0x650A7354, 0x766A0ABB, 0x81C2C92E, 0x92722C85,
    0xA2BFE8A1, 0xA81A664B, 0xC24B8B70, 0xC76C51A3, 0xD192E819, 0xD6990624, 0xF40E3585, 0x106AA070,
    0x19A4C116, 0x1E376C08, 0x2748774C, 0x34B0BCB5, 0x391C0CB3, 0x4ED8AA4A, 0x5B9CCA4F, 0x682E6FF3,
    0x748F82EE, 0x78A5636F, 0x84C87814, 0x8CC70208, 0x90BEFFFA, 0xA4506CEB, 0xBEF9A3F7, 0xC67178F2};

std::uint32_t BigSigma0(std::uint32_t x) {
  return std::rotr(x, 2) ^ std::rotr(x, 13) ^ std::rotr(x, 22);
}
std::uint32_t BigSigma1(std::uint32_t x) {
  return std::rotr(x, 6) ^ std::rotr(x, 11) ^ std::rotr(x, 25);
}
std::uint32_t SmallSigma0(std::uint32_t x) {
  return std::rotr(x, 7) ^ std::rotr(x, 18) ^ (x >> 3);
}
std::uint32_t SmallSigma1(std::uint32_t x) {
  return std::rotr(x, 17) ^ std::rotr(x, 19) ^ (x >> 10);
}
std::uint32_t Choose(std::uint32_t x, std::uint32_t y, std::uint32_t z) {
  return (x & y) ^ (~x & z);
}
std::uint32_t Majority(std::uint32_t x, std::uint32_t y, std::uint32_t z) {
  return (x & y) ^ (x & z) ^ (y & z);
}

void ExpandSchedule(std::uint32_t* w, const std::uint8_t* block) {
  for (int i = 0; i < 16; ++i) {
    w[i] = LoadBE32(block + 4 * i);
  }
  for (int i = 16; i < 64; ++i) {
    w[i] = SmallSigma1(w[i - 2]) + w[i - 7] + SmallSigma0(w[i - 15]) + w[i - 16];
  }
}

void CompressBlock(std::uint32_t* state, const std::uint8_t* block) {
  std::uint32_t w[64];
  ExpandSchedule(w, block);
  std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
  std::uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
  // Unrolled by the compiler, the eight working words pass on by renaming
  // rather than by seven moves per step.
#pragma GCC unroll 64
  for (int i = 0; i < 64; ++i) {
    const std::uint32_t t1 = h + BigSigma1(e) + Choose(e, f, g) + kRoundConstants[i] + w[i];
    const std::uint32_t t2 = BigSigma0(a) + Majority(a, b, c);
    h = g;
    g = f;
    f = e;
    e = d + t1;
    d = c;
    c = b;
    b = a;
    a = t1 + t2;
  }
  state[0] += a;
  state[1] += b;
  state[2] += c;
  state[3] += d;
  state[4] += e;
  state[5] += f;
  state[6] += g;
  state[7] += h;
  explicit_bzero(w, sizeof w);
}

}  // namespace

TFastSHA256::TFastSHA256() {
  Init();
}

void TFastSHA256::Init() {
  std::memcpy(fields_.State.data(), kInitialState, sizeof kInitialState);
  fields_.BitCountHi = 0;
  fields_.BitCountLo = 0;
  fields_.Buffer.fill(0);
  fields_.BufFill = 0;
}

void TFastSHA256::Update(const void* data, std::int32_t len) {
  if (len > 0) {
    Absorb(static_cast<const std::uint8_t*>(data), static_cast<std::size_t>(len));
  }
}

void TFastSHA256::Absorb(const std::uint8_t* data, std::size_t len) {
  digest::AddLength(fields_.BitCountHi, fields_.BitCountLo, len);
  digest::FeedBlocks(
      fields_.Buffer, fields_.BufFill, data, len,
      [this](const std::uint8_t* blocks, std::size_t count) { Compress(blocks, count); });
}

void TFastSHA256::Compress(const std::uint8_t* blocks, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    CompressBlock(fields_.State.data(), blocks + i * kBlockSize);
  }
  fields_.Buffer.fill(0);
}

void TFastSHA256::Final(std::uint8_t* digest) {
  // Everything after the 0x80 byte is zero already.
  fields_.Buffer[static_cast<std::size_t>(fields_.BufFill)] = 0x80;
  if (fields_.BufFill >= 56) {
    Compress(fields_.Buffer.data(), 1);
  }
  StoreBE32(fields_.Buffer.data() + 56, fields_.BitCountHi);
  StoreBE32(fields_.Buffer.data() + 60, fields_.BitCountLo);
  Compress(fields_.Buffer.data(), 1);
  for (std::size_t i = 0; i < fields_.State.size(); ++i) {
    StoreBE32(digest + 4 * i, fields_.State[i]);
  }
  std::memset(&fields_, 0, sizeof fields_);
}

void TFastSHA256::HashString(const std::string& s, std::string& digest) {
  Init();
  Absorb(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
  std::uint8_t result[kDigestSize];
  Final(result);
  digest.assign(reinterpret_cast<const char*>(result), kDigestSize);
}

}  // namespace quintrelo
