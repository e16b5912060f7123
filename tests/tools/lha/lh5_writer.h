#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quintrelo::lh5test {

// Test-only writer of -lh5- bit streams, for the streams that no encoder
// makes: every block size, count, run, code and match comes from the test.
// It searches no matches and counts no frequencies, so it cannot pack a text.
class Lh5Writer {
 public:
  // A field of `width` bits, most significant bit first.
  void Bits(std::uint32_t value, int width);

  // A block header in which every listed symbol (0..255 literal bytes,
  // 256..509 match lengths 3..256) and position symbol (0..13) gets a code of
  // nearly equal length; a list of one is written in the single-symbol form.
  void Block(std::uint16_t blockSize, const std::vector<int>& symbols,
             const std::vector<int>& positions);
  // A block header with the given lengths of all 510 symbols and 14 positions.
  void BlockWithLengths(std::uint16_t blockSize, const std::vector<int>& symbolLengths,
                        const std::vector<int>& positionLengths);
  void Literal(char byte);
  void Match(int length, int distance);

  // Parts of a block header, for damaged ones.
  // The code-length set: all 19 symbols with codes of 4 or 5 bits, or the
  // given lengths.
  void CodeLengthSet();
  void CodeLengthSet(const std::vector<int>& lengths);
  // One code of that set: 0, 1, 2 start zero runs, L + 2 is the length L.
  void CodeLength(int symbol);
  // The count field and every length through the code-length set, no runs.
  void SymbolLengths(const std::vector<int>& lengths);
  // A code-length or position set: count field, 3-bit lengths going on in
  // unary above 6, and for the code-length set the 2-bit run after the third.
  void SmallSet(const std::vector<int>& lengths, int countBits, bool zeroRunAfterThird);

  // The uncompressed length as 4 bytes little-endian, then the bits, the
  // last byte filled with zero bits.
  std::string Stream(std::int32_t length) const;

 private:
  struct Code {
    std::uint32_t bits = 0;
    int length = 0;
  };
  static std::vector<Code> Canonical(const std::vector<int>& lengths);
  void UseSymbolLengths(const std::vector<int>& lengths);
  void UsePositionLengths(const std::vector<int>& lengths);
  void Put(const Code& code) { Bits(code.bits, code.length); }

  std::vector<bool> bits_;
  std::vector<Code> codeLengthCodes_;
  std::vector<Code> symbolCodes_;
  std::vector<Code> positionCodes_;
};

// The symbol of a match of `length` bytes.
inline int MatchSymbol(int length) {
  return length + 253;
}

}  // namespace quintrelo::lh5test
