/*
 * Builds -lh5- bit streams by hand, with Bits as the single path into bits_, most significant bit
 * first. Block and BlockWithLengths write a block header and keep its canonical codes in the
 * member tables that CodeLength, Literal and Match look up, so a header must come before any code
 * of its set. Stream is const and packs the same bits under any length field, so one writer can
 * give several streams.
 */
#include "lh5_writer.h"

#include <algorithm>
#include <bit>

namespace quintrelo::lh5test {

namespace {

constexpr int SymbolSetSize = 510;
constexpr int PositionSetSize = 14;

// Lengths of a complete code over the listed symbols: with k symbols and
// 2^(b-1) < k <= 2^b, the first 2^b - k get b - 1 bits and the rest b bits.
std::vector<int> EvenLengths(const std::vector<int>& symbols, int setSize) {
  const int k = static_cast<int>(symbols.size());
  // b = bit_width(k - 1). For example, k = 3 gives b = 2, so the first listed symbol gets 1 bit
  // and the other two get 2 bits, and 1/2 + 1/4 + 1/4 = 1. The shorter codes go by list order, not
  // by symbol value.
  const int b = std::bit_width(static_cast<unsigned>(k - 1));
  std::vector<int> lengths(static_cast<std::size_t>(setSize), 0);
  for (int i = 0; i < k; ++i) {
    lengths[static_cast<std::size_t>(symbols[static_cast<std::size_t>(i)])] =
        i < (1 << b) - k ? b - 1 : b;
  }
  return lengths;
}

}  // namespace

void Lh5Writer::Bits(std::uint32_t value, int width) {
  for (int i = width - 1; i >= 0; --i) {
    bits_.push_back(((value >> i) & 1u) != 0);
  }
}

// Codes by length, then by symbol, each length's first code following the
// last code of the length before.
std::vector<Lh5Writer::Code> Lh5Writer::Canonical(const std::vector<int>& lengths) {
  std::vector<Code> codes(lengths.size());
  std::uint32_t next = 0;
  for (int length = 1; length <= 16; ++length) {
    for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol) {
      if (lengths[symbol] == length) {
        codes[symbol] = {next++, length};
      }
    }
    // The shift runs for every length, even one that no symbol has, so lengths {1, 2, 2} give 0,
    // 10 and 11. A symbol of length 0 keeps Code{} and writes no bits.
    next <<= 1;
  }
  return codes;
}

void Lh5Writer::Block(std::uint16_t blockSize, const std::vector<int>& symbols,
                      const std::vector<int>& positions) {
  Bits(blockSize, 16);
  // Single-symbol form: a count of 0 and then the value, first for the code-length set and then
  // for the symbol set. The table is left all zero-length, so Literal and Match write no symbol
  // code.
  if (symbols.size() == 1) {
    Bits(0, 5);
    Bits(0, 5);
    Bits(0, 9);
    Bits(static_cast<std::uint32_t>(symbols[0]), 9);
    symbolCodes_.assign(SymbolSetSize, Code{});
  } else {
    CodeLengthSet();
    UseSymbolLengths(EvenLengths(symbols, SymbolSetSize));
  }
  if (positions.size() == 1) {
    Bits(0, 4);
    Bits(static_cast<std::uint32_t>(positions[0]), 4);
    positionCodes_.assign(PositionSetSize, Code{});
  } else {
    UsePositionLengths(EvenLengths(positions, PositionSetSize));
  }
}

void Lh5Writer::BlockWithLengths(std::uint16_t blockSize, const std::vector<int>& symbolLengths,
                                 const std::vector<int>& positionLengths) {
  Bits(blockSize, 16);
  CodeLengthSet();
  UseSymbolLengths(symbolLengths);
  UsePositionLengths(positionLengths);
}

void Lh5Writer::UseSymbolLengths(const std::vector<int>& lengths) {
  SymbolLengths(lengths);
  symbolCodes_ = Canonical(lengths);
}

void Lh5Writer::UsePositionLengths(const std::vector<int>& lengths) {
  SmallSet(lengths, 4, false);
  positionCodes_ = Canonical(lengths);
}

void Lh5Writer::Literal(char byte) {
  Put(symbolCodes_[static_cast<unsigned char>(byte)]);
}

void Lh5Writer::Match(int length, int distance) {
  Put(symbolCodes_[static_cast<std::size_t>(MatchSymbol(length))]);
  // Distance 0 gives p = 0 and 1 gives p = 1, both with no extra bits. Distance 100 gives p = 7,
  // with 6 extra bits holding 100 - 64 = 36.
  const int p = std::bit_width(static_cast<unsigned>(distance));
  Put(positionCodes_[static_cast<std::size_t>(p)]);
  if (p > 1) {
    Bits(static_cast<std::uint32_t>(distance - (1 << (p - 1))), p - 1);
  }
}

void Lh5Writer::CodeLengthSet() {
  std::vector<int> lengths(19, 5);
  // 13 codes of 4 bits and 6 codes of 5 bits: 13/16 + 6/32 = 1, which makes a complete code.
  std::fill(lengths.begin(), lengths.begin() + 13, 4);
  CodeLengthSet(lengths);
}

void Lh5Writer::CodeLengthSet(const std::vector<int>& lengths) {
  SmallSet(lengths, 5, true);
  codeLengthCodes_ = Canonical(lengths);
}

void Lh5Writer::CodeLength(int symbol) {
  Put(codeLengthCodes_[static_cast<std::size_t>(symbol)]);
}

void Lh5Writer::SymbolLengths(const std::vector<int>& lengths) {
  std::size_t count = lengths.size();
  // Trailing zero lengths are not counted, so all zeros give a count of 0. Each zero inside the
  // count goes out as code-length symbol 0 on its own.
  while (count > 0 && lengths[count - 1] == 0) {
    --count;
  }
  Bits(static_cast<std::uint32_t>(count), 9);
  for (std::size_t i = 0; i < count; ++i) {
    CodeLength(lengths[i] == 0 ? 0 : lengths[i] + 2);
  }
}

void Lh5Writer::SmallSet(const std::vector<int>& lengths, int countBits, bool zeroRunAfterThird) {
  Bits(static_cast<std::uint32_t>(lengths.size()), countBits);
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    if (lengths[i] < 7) {
      Bits(static_cast<std::uint32_t>(lengths[i]), 3);
    } else {
      Bits(7, 3);
      // For example, length 7 is written 111 0, and length 9 is written 111 1 1 0.
      for (int extra = 7; extra < lengths[i]; ++extra) {
        Bits(1, 1);
      }
      Bits(0, 1);
    }
    if (zeroRunAfterThird && i == 2) {
      // The run field is always written as 0.
      Bits(0, 2);
    }
  }
}

std::string Lh5Writer::Stream(std::int32_t length) const {
  std::string stream;
  // The cast keeps the bit pattern, so -1 becomes the bytes FF FF FF FF.
  const auto value = static_cast<std::uint32_t>(length);
  for (int i = 0; i < 4; ++i) {
    stream.push_back(static_cast<char>(value >> (8 * i)));
  }
  for (std::size_t i = 0; i < bits_.size(); i += 8) {
    unsigned byte = 0;
    for (std::size_t j = 0; j < 8; ++j) {
      // Zero bits fill the last byte, so a stream of only the bits 101 becomes 0xA0.
      byte = byte << 1 | (i + j < bits_.size() && bits_[i + j] ? 1u : 0u);
    }
    stream.push_back(static_cast<char>(byte));
  }
  return stream;
}

}  // namespace quintrelo::lh5test
