#include "tools/digest/sha256_compress.h"

#include <immintrin.h>

#include <bit>
#include <cstring>

#include "tools/digest/block_feed.h"
#include "tools/digest/byte_order.h"

namespace quintrelo::digest {
namespace {

// Round constants of FIPS 180-4, section 4.2.2.
constexpr std::uint32_t kRoundConstants[64] = {
    0x428A2F98, 0x71374491, 0xB5C0FBCF, 0xE9B5DBA5, 0x3956C25B, 0x59F111F1, 0x923F82A4, 0xAB1C5ED5,
    0xD807AA98, 0x12835B01, 0x243185BE, 0x550C7DC3, 0x72BE5D74, 0x80DEB1FE, 0x9BDC06A7, 0xC19BF174,
    0xE49B69C1, 0xEFBE4786, 0x0FC19DC6, 0x240CA1CC, 0x2DE92C6F, 0x4A7484AA, 0x5CB0A9DC, 0x76F988DA,
    0x983E5152, 0xA831C66D, 0xB00327C8, 0xBF597FC7, 0xC6E00BF3, 0xD5A79147, 0x06CA6351, 0x14292967,
    0x27B70A85, 0x2E1B2138, 0x4D2C6DFC, 0x53380D13, 0x650A7354, 0x766A0ABB, 0x81C2C92E, 0x92722C85,
    0xA2BFE8A1, 0xA81A664B, 0xC24B8B70, 0xC76C51A3, 0xD192E819, 0xD6990624, 0xF40E3585, 0x106AA070,
    0x19A4C116, 0x1E376C08, 0x2748774C, 0x34B0BCB5, 0x391C0CB3, 0x4ED8AA4A, 0x5B9CCA4F, 0x682E6FF3,
    0x748F82EE, 0x78A5636F, 0x84C87814, 0x8CC70208, 0x90BEFFFA, 0xA4506CEB, 0xBEF9A3F7, 0xC67178F2};

constexpr int kSteps = 64;
constexpr int kBlockWords = 16;

inline std::uint32_t BigSigma0(std::uint32_t x) {
  return std::rotr(x, 2) ^ std::rotr(x, 13) ^ std::rotr(x, 22);
}
inline std::uint32_t BigSigma1(std::uint32_t x) {
  return std::rotr(x, 6) ^ std::rotr(x, 11) ^ std::rotr(x, 25);
}
inline std::uint32_t SmallSigma0(std::uint32_t x) {
  return std::rotr(x, 7) ^ std::rotr(x, 18) ^ (x >> 3);
}
inline std::uint32_t SmallSigma1(std::uint32_t x) {
  return std::rotr(x, 17) ^ std::rotr(x, 19) ^ (x >> 10);
}
// (x & y) ^ (~x & z), with the operation on y and z off the path through x.
inline std::uint32_t Choose(std::uint32_t x, std::uint32_t y, std::uint32_t z) {
  return ((y ^ z) & x) ^ z;
}

// The working words of the steps.
struct WorkingWords {
  std::uint32_t a, b, c, d, e, f, g, h;
};

inline WorkingWords Start(const std::uint32_t* state) {
  return {state[0], state[1], state[2], state[3], state[4], state[5], state[6], state[7]};
}

inline void AddWorkingWords(std::uint32_t* state, const WorkingWords& v) {
  state[0] += v.a;
  state[1] += v.b;
  state[2] += v.c;
  state[3] += v.d;
  state[4] += v.e;
  state[5] += v.f;
  state[6] += v.g;
  state[7] += v.h;
}

// Eight of the 64 steps. SCHEDULE[i * STRIDE] holds the step's message word
// with its round constant already added, which both ways of expanding
// provide. Eight steps pass every working word once round, so each group
// begins with the words in their places again.
inline void EightSteps(WorkingWords& v, const std::uint32_t* schedule, std::size_t stride) {
  auto [a, b, c, d, e, f, g, h] = v;
  // The majority of a, b and c is ((a ^ b) & (b ^ c)) ^ b, and this step's
  // a ^ b is the next step's b ^ c.
  std::uint32_t bc = b ^ c;
  // Unrolled by the compiler, the working words pass on by renaming rather
  // than by seven moves per step.
#pragma GCC unroll 8
  for (int i = 0; i < 8; ++i) {
    const std::uint32_t t1 = h + schedule[i * stride] + Choose(e, f, g) + BigSigma1(e);
    const std::uint32_t ab = a ^ b;
    const std::uint32_t t2 = BigSigma0(a) + ((ab & bc) ^ b);
    bc = ab;
    h = g;
    g = f;
    f = e;
    e = d + t1;
    d = c;
    c = b;
    b = a;
    a = t1 + t2;
  }
  v = {a, b, c, d, e, f, g, h};
}

// One block at a time: what every processor can do.
void CompressOneBlock(std::uint32_t* state, const std::uint8_t* block) {
  std::uint32_t w[kSteps];
  for (int i = 0; i < kBlockWords; ++i) {
    w[i] = LoadBE32(block + 4 * i);
  }
  for (int i = kBlockWords; i < kSteps; ++i) {
    w[i] = SmallSigma1(w[i - 2]) + w[i - 7] + SmallSigma0(w[i - 15]) + w[i - 16];
  }
  for (int i = 0; i < kSteps; ++i) {
    w[i] += kRoundConstants[i];
  }
  WorkingWords v = Start(state);
  for (int i = 0; i < kSteps; i += 8) {
    EightSteps(v, &w[i], 1);
  }
  AddWorkingWords(state, v);
  explicit_bzero(w, sizeof w);
}

// Eight blocks at a time with AVX2: a block's message expansion does not
// depend on the hash words, so the expansions of eight consecutive blocks
// run side by side, one block in each 32-bit lane, and the steps take each
// block's words from its lane in turn. The expansion of the next eight
// blocks is spread between the steps of the present ones: it runs on the
// vector units while the steps keep the integer units busy. The steps are
// built for BMI2 as well, whose rotations leave their source alone.
constexpr std::size_t kLanes = 8;

struct alignas(32) EightSchedules {
  std::uint32_t Words[kSteps][kLanes];
  std::uint32_t WithConstants[kSteps][kLanes];
};

#define QUINTRELO_AVX2 __attribute__((target("avx2,bmi,bmi2")))

QUINTRELO_AVX2 inline __m256i RotateRight(__m256i x, int n) {
  return _mm256_or_si256(_mm256_srli_epi32(x, n), _mm256_slli_epi32(x, 32 - n));
}

QUINTRELO_AVX2 inline __m256i SmallSigma0(__m256i x) {
  return _mm256_xor_si256(_mm256_xor_si256(RotateRight(x, 7), RotateRight(x, 18)),
                          _mm256_srli_epi32(x, 3));
}

QUINTRELO_AVX2 inline __m256i SmallSigma1(__m256i x) {
  return _mm256_xor_si256(_mm256_xor_si256(RotateRight(x, 17), RotateRight(x, 19)),
                          _mm256_srli_epi32(x, 10));
}

// Word I of each of the eight blocks, read big-endian.
QUINTRELO_AVX2 inline __m256i LoadWordOfEachBlock(const std::uint8_t* blocks, std::size_t i) {
  const __m256i blockOffsets = _mm256_setr_epi32(0, 64, 128, 192, 256, 320, 384, 448);
  const __m256i byteSwap = _mm256_setr_epi8(3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12, 3,
                                            2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12);
  const __m256i words =
      _mm256_i32gather_epi32(reinterpret_cast<const int*>(blocks + 4 * i), blockOffsets, 1);
  return _mm256_shuffle_epi8(words, byteSwap);
}

QUINTRELO_AVX2 inline __m256i Load(const std::uint32_t* lanes) {
  return _mm256_load_si256(reinterpret_cast<const __m256i*>(lanes));
}

QUINTRELO_AVX2 inline void Store(std::uint32_t* lanes, __m256i x) {
  _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), x);
}

// Message word I of the eight blocks.
QUINTRELO_AVX2 inline void ExpandWord(EightSchedules& s, const std::uint8_t* blocks,
                                      std::size_t i) {
  const __m256i w =
      i < kBlockWords
          ? LoadWordOfEachBlock(blocks, i)
          : _mm256_add_epi32(
                _mm256_add_epi32(SmallSigma1(Load(s.Words[i - 2])), Load(s.Words[i - 7])),
                _mm256_add_epi32(SmallSigma0(Load(s.Words[i - 15])), Load(s.Words[i - 16])));
  Store(s.Words[i], w);
  Store(s.WithConstants[i],
        _mm256_add_epi32(w, _mm256_set1_epi32(static_cast<int>(kRoundConstants[i]))));
}

// BATCHES times eight blocks.
QUINTRELO_AVX2 void CompressEightBlocksAtATime(std::uint32_t* state, const std::uint8_t* blocks,
                                               std::size_t batches) {
  constexpr std::size_t kBatchSize = kLanes * kBlockSize;
  EightSchedules schedules[2];
  for (std::size_t i = 0; i < kSteps; ++i) {
    ExpandWord(schedules[0], blocks, i);
  }
  for (std::size_t batch = 0; batch < batches; ++batch) {
    const EightSchedules& present = schedules[batch % 2];
    EightSchedules& next = schedules[(batch + 1) % 2];
    const bool hasNext = batch + 1 < batches;
    const std::uint8_t* nextBlocks = blocks + (batch + 1) * kBatchSize;
    for (std::size_t lane = 0; lane < kLanes; ++lane) {
      // A long message comes from memory: ask for the batch after the next
      // early, one cache line per lane.
      if (batch + 2 < batches) {
        _mm_prefetch(reinterpret_cast<const char*>(nextBlocks + kBatchSize + lane * kBlockSize),
                     _MM_HINT_T0);
      }
      WorkingWords v = Start(state);
#pragma GCC unroll 8
      for (std::size_t group = 0; group < kSteps / 8; ++group) {
        EightSteps(v, &present.WithConstants[8 * group][lane], kLanes);
        if (hasNext) {
          ExpandWord(next, nextBlocks, 8 * lane + group);
        }
      }
      AddWorkingWords(state, v);
    }
  }
  explicit_bzero(schedules, sizeof schedules);
}

#undef QUINTRELO_AVX2

bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
                          __builtin_cpu_supports("bmi2");
  return has;
}

}  // namespace

void Sha256CompressBlocks(std::uint32_t* state, const std::uint8_t* blocks, std::size_t count) {
  if (HasAvx2() && count >= kLanes) {
    const std::size_t batches = count / kLanes;
    CompressEightBlocksAtATime(state, blocks, batches);
    blocks += batches * kLanes * kBlockSize;
    count -= batches * kLanes;
  }
  for (; count > 0; --count, blocks += kBlockSize) {
    CompressOneBlock(state, blocks);
  }
}

}  // namespace quintrelo::digest
