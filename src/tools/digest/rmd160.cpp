/*
 * Computes RIPEMD-160 digests. Compress runs CompressBlock over consecutive 64-byte blocks, and
 * each block updates the five-word chaining state in place, so the state depends only on the block
 * sequence, not on how it is split between calls. Init loads the initial chaining words and clears
 * the fill and the bit count. Final pads the bytes still waiting in Buffer, appends the bit
 * length, compresses once or twice and writes the five state words as a 20-byte little-endian
 * digest. It then overwrites the whole Fields object with 0xFF, so Init has to run again before
 * another message is hashed.
 */
#include "tools/digest/rmd160.h"

#include <bit>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "tools/digest/byte_order.h"

namespace quintrelo {

// The wipe in Final covers every byte of the object only if no gap lies
// between the fields.
static_assert(std::is_standard_layout_v<TFastRMD160::Fields>);
// State takes the first 20 bytes as five words, then come the fill, the two bit-count words and
// the 64-byte buffer: 20 + 4 + 4 + 4 + 64 = 96 bytes.
static_assert(offsetof(TFastRMD160::Fields, BufFill) == 20);
static_assert(offsetof(TFastRMD160::Fields, BitCountHi) == 24);
static_assert(offsetof(TFastRMD160::Fields, BitCountLo) == 28);
static_assert(offsetof(TFastRMD160::Fields, Buffer) == 32);
static_assert(sizeof(TFastRMD160::Fields) == 96);

namespace {

using digest::Block;
using digest::kBlockSize;
using digest::LoadLE32;
using digest::StoreLE32;

// Initial chaining words, round constants, the order of the message words
// and the rotation amounts are those of H. Dobbertin, A. Bosselaers and
// B. Preneel, "RIPEMD-160: A Strengthened Version of RIPEMD" (Fast Software
// Encryption 1996).
constexpr std::uint32_t kInitialState[5] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476,
                                            0xC3D2E1F0};

// Left-line constants, one for each round of sixteen steps; the first round adds 0.
constexpr std::uint32_t kLeft1 = 0x00000000;
constexpr std::uint32_t kLeft2 = 0x5A827999;
constexpr std::uint32_t kLeft3 = 0x6ED9EBA1;
constexpr std::uint32_t kLeft4 = 0x8F1BBCDC;
constexpr std::uint32_t kLeft5 = 0xA953FD4E;
// Right-line constants; here the last round adds 0.
constexpr std::uint32_t kRight1 = 0x50A28BE6;
constexpr std::uint32_t kRight2 = 0x5C4DD124;
constexpr std::uint32_t kRight3 = 0x6D703EF3;
constexpr std::uint32_t kRight4 = 0x7A6D76E9;
constexpr std::uint32_t kRight5 = 0x00000000;

// The five Boolean functions; the right line uses them in reverse order.
constexpr std::uint32_t F1(std::uint32_t x, std::uint32_t y, std::uint32_t z) {
  return x ^ y ^ z;
}
constexpr std::uint32_t F2(std::uint32_t x, std::uint32_t y, std::uint32_t z) {
  // Takes y where x has a 1 bit and z where it has a 0.
  return (x & y) | (~x & z);
}
constexpr std::uint32_t F3(std::uint32_t x, std::uint32_t y, std::uint32_t z) {
  return (x | ~y) ^ z;
}
constexpr std::uint32_t F4(std::uint32_t x, std::uint32_t y, std::uint32_t z) {
  // Takes x where z has a 1 bit and y where it has a 0.
  return (x & z) | (y & ~z);
}
constexpr std::uint32_t F5(std::uint32_t x, std::uint32_t y, std::uint32_t z) {
  return x ^ (y | ~z);
}

// One step: function F, constant K, rotation S, message word X of the block.
#define R(a, b, c, d, e, F, K, S, X)                                      \
  do {                                                                    \
    a = std::rotl(a + F(b, c, d) + LoadLE32(block + 4 * (X)) + K, S) + e; \
    c = std::rotl(c, 10);                                                 \
  } while (0)

// Runs the left and right lines, 80 steps each, over copies of the chaining words, then folds both
// into the state. BLOCK is read as sixteen little-endian words, so the result does not depend on
// the host byte order.
void CompressBlock(std::uint32_t* state, const std::uint8_t* block) {
  std::uint32_t al = state[0], bl = state[1], cl = state[2], dl = state[3], el = state[4];
  // Both lines start from the same five chaining words.
  std::uint32_t ar = al, br = bl, cr = cl, dr = dl, er = el;

  // clang-format off
  // Left line, round 1
  R(al, bl, cl, dl, el, F1, kLeft1, 11,  0);
  // Each step updates its first argument and rotates its third by 10 bits; passing the five words
  // in a rotated order (a, e, d, c, b, a, ...) takes the place of moving values between variables.
  R(el, al, bl, cl, dl, F1, kLeft1, 14,  1);
  R(dl, el, al, bl, cl, F1, kLeft1, 15,  2);
  R(cl, dl, el, al, bl, F1, kLeft1, 12,  3);
  R(bl, cl, dl, el, al, F1, kLeft1,  5,  4);
  R(al, bl, cl, dl, el, F1, kLeft1,  8,  5);
  R(el, al, bl, cl, dl, F1, kLeft1,  7,  6);
  R(dl, el, al, bl, cl, F1, kLeft1,  9,  7);
  R(cl, dl, el, al, bl, F1, kLeft1, 11,  8);
  R(bl, cl, dl, el, al, F1, kLeft1, 13,  9);
  R(al, bl, cl, dl, el, F1, kLeft1, 14, 10);
  R(el, al, bl, cl, dl, F1, kLeft1, 15, 11);
  R(dl, el, al, bl, cl, F1, kLeft1,  6, 12);
  R(cl, dl, el, al, bl, F1, kLeft1,  7, 13);
  R(bl, cl, dl, el, al, F1, kLeft1,  9, 14);
  R(al, bl, cl, dl, el, F1, kLeft1,  8, 15);
  // Left line, round 2
  R(el, al, bl, cl, dl, F2, kLeft2,  7,  7);
  // From round 2 on, the steps read the message words in a permuted order, here 7, 4, 13, 1 and so
  // on, each round with its own function and constant.
  R(dl, el, al, bl, cl, F2, kLeft2,  6,  4);
  R(cl, dl, el, al, bl, F2, kLeft2,  8, 13);
  R(bl, cl, dl, el, al, F2, kLeft2, 13,  1);
  R(al, bl, cl, dl, el, F2, kLeft2, 11, 10);
  R(el, al, bl, cl, dl, F2, kLeft2,  9,  6);
  R(dl, el, al, bl, cl, F2, kLeft2,  7, 15);
  R(cl, dl, el, al, bl, F2, kLeft2, 15,  3);
  R(bl, cl, dl, el, al, F2, kLeft2,  7, 12);
  R(al, bl, cl, dl, el, F2, kLeft2, 12,  0);
  R(el, al, bl, cl, dl, F2, kLeft2, 15,  9);
  R(dl, el, al, bl, cl, F2, kLeft2,  9,  5);
  R(cl, dl, el, al, bl, F2, kLeft2, 11,  2);
  R(bl, cl, dl, el, al, F2, kLeft2,  7, 14);
  R(al, bl, cl, dl, el, F2, kLeft2, 13, 11);
  R(el, al, bl, cl, dl, F2, kLeft2, 12,  8);
  // Left line, round 3
  R(dl, el, al, bl, cl, F3, kLeft3, 11,  3);
  R(cl, dl, el, al, bl, F3, kLeft3, 13, 10);
  R(bl, cl, dl, el, al, F3, kLeft3,  6, 14);
  R(al, bl, cl, dl, el, F3, kLeft3,  7,  4);
  R(el, al, bl, cl, dl, F3, kLeft3, 14,  9);
  R(dl, el, al, bl, cl, F3, kLeft3,  9, 15);
  R(cl, dl, el, al, bl, F3, kLeft3, 13,  8);
  R(bl, cl, dl, el, al, F3, kLeft3, 15,  1);
  R(al, bl, cl, dl, el, F3, kLeft3, 14,  2);
  R(el, al, bl, cl, dl, F3, kLeft3,  8,  7);
  R(dl, el, al, bl, cl, F3, kLeft3, 13,  0);
  R(cl, dl, el, al, bl, F3, kLeft3,  6,  6);
  R(bl, cl, dl, el, al, F3, kLeft3,  5, 13);
  R(al, bl, cl, dl, el, F3, kLeft3, 12, 11);
  R(el, al, bl, cl, dl, F3, kLeft3,  7,  5);
  R(dl, el, al, bl, cl, F3, kLeft3,  5, 12);
  // Left line, round 4
  R(cl, dl, el, al, bl, F4, kLeft4, 11,  1);
  R(bl, cl, dl, el, al, F4, kLeft4, 12,  9);
  R(al, bl, cl, dl, el, F4, kLeft4, 14, 11);
  R(el, al, bl, cl, dl, F4, kLeft4, 15, 10);
  R(dl, el, al, bl, cl, F4, kLeft4, 14,  0);
  R(cl, dl, el, al, bl, F4, kLeft4, 15,  8);
  R(bl, cl, dl, el, al, F4, kLeft4,  9, 12);
  R(al, bl, cl, dl, el, F4, kLeft4,  8,  4);
  R(el, al, bl, cl, dl, F4, kLeft4,  9, 13);
  R(dl, el, al, bl, cl, F4, kLeft4, 14,  3);
  R(cl, dl, el, al, bl, F4, kLeft4,  5,  7);
  R(bl, cl, dl, el, al, F4, kLeft4,  6, 15);
  R(al, bl, cl, dl, el, F4, kLeft4,  8, 14);
  R(el, al, bl, cl, dl, F4, kLeft4,  6,  5);
  R(dl, el, al, bl, cl, F4, kLeft4,  5,  6);
  R(cl, dl, el, al, bl, F4, kLeft4, 12,  2);
  // Left line, round 5
  R(bl, cl, dl, el, al, F5, kLeft5,  9,  4);
  R(al, bl, cl, dl, el, F5, kLeft5, 15,  0);
  R(el, al, bl, cl, dl, F5, kLeft5,  5,  5);
  R(dl, el, al, bl, cl, F5, kLeft5, 11,  9);
  R(cl, dl, el, al, bl, F5, kLeft5,  6,  7);
  R(bl, cl, dl, el, al, F5, kLeft5,  8, 12);
  R(al, bl, cl, dl, el, F5, kLeft5, 13,  2);
  R(el, al, bl, cl, dl, F5, kLeft5, 12, 10);
  R(dl, el, al, bl, cl, F5, kLeft5,  5, 14);
  R(cl, dl, el, al, bl, F5, kLeft5, 12,  1);
  R(bl, cl, dl, el, al, F5, kLeft5, 13,  3);
  R(al, bl, cl, dl, el, F5, kLeft5, 14,  8);
  R(el, al, bl, cl, dl, F5, kLeft5, 11, 11);
  R(dl, el, al, bl, cl, F5, kLeft5,  8,  6);
  R(cl, dl, el, al, bl, F5, kLeft5,  5, 15);
  R(bl, cl, dl, el, al, F5, kLeft5,  6, 13);

  // Right line, round 1
  R(ar, br, cr, dr, er, F5, kRight1,  8,  5);
  // The right line applies the functions in reverse order, F5 first, and reads the words in its
  // own order, starting with word 5.
  R(er, ar, br, cr, dr, F5, kRight1,  9, 14);
  R(dr, er, ar, br, cr, F5, kRight1,  9,  7);
  R(cr, dr, er, ar, br, F5, kRight1, 11,  0);
  R(br, cr, dr, er, ar, F5, kRight1, 13,  9);
  R(ar, br, cr, dr, er, F5, kRight1, 15,  2);
  R(er, ar, br, cr, dr, F5, kRight1, 15, 11);
  R(dr, er, ar, br, cr, F5, kRight1,  5,  4);
  R(cr, dr, er, ar, br, F5, kRight1,  7, 13);
  R(br, cr, dr, er, ar, F5, kRight1,  7,  6);
  R(ar, br, cr, dr, er, F5, kRight1,  8, 15);
  R(er, ar, br, cr, dr, F5, kRight1, 11,  8);
  R(dr, er, ar, br, cr, F5, kRight1, 14,  1);
  R(cr, dr, er, ar, br, F5, kRight1, 14, 10);
  R(br, cr, dr, er, ar, F5, kRight1, 12,  3);
  R(ar, br, cr, dr, er, F5, kRight1,  6, 12);
  // Right line, round 2
  R(er, ar, br, cr, dr, F4, kRight2,  9,  6);
  R(dr, er, ar, br, cr, F4, kRight2, 13, 11);
  R(cr, dr, er, ar, br, F4, kRight2, 15,  3);
  R(br, cr, dr, er, ar, F4, kRight2,  7,  7);
  R(ar, br, cr, dr, er, F4, kRight2, 12,  0);
  R(er, ar, br, cr, dr, F4, kRight2,  8, 13);
  R(dr, er, ar, br, cr, F4, kRight2,  9,  5);
  R(cr, dr, er, ar, br, F4, kRight2, 11, 10);
  R(br, cr, dr, er, ar, F4, kRight2,  7, 14);
  R(ar, br, cr, dr, er, F4, kRight2,  7, 15);
  R(er, ar, br, cr, dr, F4, kRight2, 12,  8);
  R(dr, er, ar, br, cr, F4, kRight2,  7, 12);
  R(cr, dr, er, ar, br, F4, kRight2,  6,  4);
  R(br, cr, dr, er, ar, F4, kRight2, 15,  9);
  R(ar, br, cr, dr, er, F4, kRight2, 13,  1);
  R(er, ar, br, cr, dr, F4, kRight2, 11,  2);
  // Right line, round 3
  R(dr, er, ar, br, cr, F3, kRight3,  9, 15);
  R(cr, dr, er, ar, br, F3, kRight3,  7,  5);
  R(br, cr, dr, er, ar, F3, kRight3, 15,  1);
  R(ar, br, cr, dr, er, F3, kRight3, 11,  3);
  R(er, ar, br, cr, dr, F3, kRight3,  8,  7);
  R(dr, er, ar, br, cr, F3, kRight3,  6, 14);
  R(cr, dr, er, ar, br, F3, kRight3,  6,  6);
  R(br, cr, dr, er, ar, F3, kRight3, 14,  9);
  R(ar, br, cr, dr, er, F3, kRight3, 12, 11);
  R(er, ar, br, cr, dr, F3, kRight3, 13,  8);
  R(dr, er, ar, br, cr, F3, kRight3,  5, 12);
  R(cr, dr, er, ar, br, F3, kRight3, 14,  2);
  R(br, cr, dr, er, ar, F3, kRight3, 13, 10);
  R(ar, br, cr, dr, er, F3, kRight3, 13,  0);
  R(er, ar, br, cr, dr, F3, kRight3,  7,  4);
  R(dr, er, ar, br, cr, F3, kRight3,  5, 13);
  // Right line, round 4
  R(cr, dr, er, ar, br, F2, kRight4, 15,  8);
  R(br, cr, dr, er, ar, F2, kRight4,  5,  6);
  R(ar, br, cr, dr, er, F2, kRight4,  8,  4);
  R(er, ar, br, cr, dr, F2, kRight4, 11,  1);
  R(dr, er, ar, br, cr, F2, kRight4, 14,  3);
  R(cr, dr, er, ar, br, F2, kRight4, 14, 11);
  R(br, cr, dr, er, ar, F2, kRight4,  6, 15);
  R(ar, br, cr, dr, er, F2, kRight4, 14,  0);
  R(er, ar, br, cr, dr, F2, kRight4,  6,  5);
  R(dr, er, ar, br, cr, F2, kRight4,  9, 12);
  R(cr, dr, er, ar, br, F2, kRight4, 12,  2);
  R(br, cr, dr, er, ar, F2, kRight4,  9, 13);
  R(ar, br, cr, dr, er, F2, kRight4, 12,  9);
  R(er, ar, br, cr, dr, F2, kRight4,  5,  7);
  R(dr, er, ar, br, cr, F2, kRight4, 15, 10);
  R(cr, dr, er, ar, br, F2, kRight4,  8, 14);
  // Right line, round 5
  R(br, cr, dr, er, ar, F1, kRight5,  8, 12);
  R(ar, br, cr, dr, er, F1, kRight5,  5, 15);
  R(er, ar, br, cr, dr, F1, kRight5, 12, 10);
  R(dr, er, ar, br, cr, F1, kRight5,  9,  4);
  R(cr, dr, er, ar, br, F1, kRight5, 12,  1);
  R(br, cr, dr, er, ar, F1, kRight5,  5,  5);
  R(ar, br, cr, dr, er, F1, kRight5, 14,  8);
  R(er, ar, br, cr, dr, F1, kRight5,  6,  7);
  R(dr, er, ar, br, cr, F1, kRight5,  8,  6);
  R(cr, dr, er, ar, br, F1, kRight5, 13,  2);
  R(br, cr, dr, er, ar, F1, kRight5,  6, 13);
  R(ar, br, cr, dr, er, F1, kRight5,  5, 14);
  R(er, ar, br, cr, dr, F1, kRight5, 15,  0);
  R(dr, er, ar, br, cr, F1, kRight5, 13,  3);
  R(cr, dr, er, ar, br, F1, kRight5, 11,  9);
  R(br, cr, dr, er, ar, F1, kRight5, 11, 11);
  // clang-format on

  const std::uint32_t t = state[1] + cl + dr;
  // t already holds the new word 0, taken from old word 1, which this line overwrites. The new
  // word i is old word i+1 plus left word i+2 plus right word i+3, indices modulo 5.
  state[1] = state[2] + dl + er;
  state[2] = state[3] + el + ar;
  state[3] = state[4] + al + br;
  state[4] = state[0] + bl + cr;
  state[0] = t;
}

#undef R

}  // namespace

TFastRMD160::TFastRMD160() {
  // A new object is ready to take message bytes without a further Init.
  Init();
}

void TFastRMD160::Init() {
  std::memcpy(fields_.State.data(), kInitialState, sizeof kInitialState);
  // Clearing the fill and both count words also undoes the 0xFF wipe that Final leaves.
  fields_.BufFill = 0;
  fields_.BitCountHi = 0;
  fields_.BitCountLo = 0;
}

void TFastRMD160::Compress(const std::uint8_t* blocks, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    // The blocks are 64 bytes apart and are taken in order.
    CompressBlock(fields_.State.data(), blocks + i * kBlockSize);
  }
}

void TFastRMD160::Final(std::uint8_t* digest) {
  // The bit count, not BufFill, tells how much of the buffer is in use.
  const std::size_t used = (fields_.BitCountLo >> 3) % kBlockSize;
  // Padding is built in a zeroed copy, so everything after the message bytes is zero and Buffer
  // stays as it is. Example: after 70 bytes BitCountLo is 560, and used is 70 mod 64 = 6.
  Block block{};
  std::memcpy(block.data(), fields_.Buffer.data(), used);
  // used is at most 63, so the 0x80 byte always fits.
  block[used] = 0x80;
  // With 56 or more bytes used, bytes 56..63 are no longer free for the length, so this block is
  // compressed and the length goes into a further block of zeros; 56 bytes used thus gives two
  // final blocks.
  if (used >= 56) {
    Compress(block.data(), 1);
    block.fill(0);
  }
  // The 64-bit bit count goes in low word first, each word little-endian.
  StoreLE32(block.data() + 56, fields_.BitCountLo);
  StoreLE32(block.data() + 60, fields_.BitCountHi);
  Compress(block.data(), 1);
  // DIGEST receives 20 bytes, five state words in little-endian order.
  for (std::size_t i = 0; i < fields_.State.size(); ++i) {
    StoreLE32(digest + 4 * i, fields_.State[i]);
  }
  // Overwrites state, counts and buffer with 0xFF, so no message data stays in the object; BufFill
  // then reads -1.
  std::memset(&fields_, 0xFF, sizeof fields_);
}

}  // namespace quintrelo
