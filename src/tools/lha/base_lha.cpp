#include "tools/lha/base_lha.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "tools/errors/errors.h"

namespace quintrelo {

namespace {

// The dictionary, the output piece and the source chunk share one size, so
// that a byte's index in a piece is its dictionary position.
constexpr std::int32_t DictionarySize = 8192;
constexpr std::uint16_t DictionaryMask = DictionarySize - 1;
// What -lh5- encoders take to precede the text: a match reaching before the
// first byte copies spaces.
constexpr std::uint8_t DictionaryFill = 0x20;

// Literal bytes 0..255, then match lengths 3..256 as symbol - 253.
constexpr int SymbolSetSize = 510;
constexpr int MatchLengthBias = 253;
constexpr int SymbolCountBits = 9;
constexpr int SymbolTableBits = 12;

constexpr int CodeLengthSetSize = 19;
constexpr int CodeLengthCountBits = 5;
constexpr int CodeLengthZeroRunIndex = 3;

constexpr int PositionSetSize = 14;
constexpr int PositionCountBits = 4;
constexpr int NoZeroRun = -1;

constexpr int AuxTableBits = 8;
constexpr int MaxCodeLength = 16;
constexpr int TreeLinks = 2 * SymbolSetSize - 1;

// Copies n >= Size bytes in chunks of Size, the last one again ending at the
// end; a source at least eight bytes back already holds its final bytes.
template <std::int32_t Size, typename Byte>
void CopyInChunks(Byte* to, const Byte* from, std::int32_t n) {
  for (std::int32_t i = 0; i < n - Size; i += Size) {
    std::memcpy(to + i, from + i, Size);
  }
  std::memcpy(to + n - Size, from + n - Size, Size);
}

[[noreturn]] void RaiseDamaged() {
  throw Exception("Error during decompression");
}

}  // namespace

bool TBaseLHA::Decompress(TStream& source, TStream& dest) {
  const CallBuffers buffers(*this);
  Dest = &dest;
  StartReading(source);
  DecodeStream();
  return true;
}

// The first thing a text of any bytes decodes is the first block header.
bool TBaseLHA::AnnouncesText(TStream& head) {
  const CallBuffers buffers(*this);
  StartReading(head);
  if (OrigSize <= 0) {
    return false;
  }
  ReadBlockHeader();
  return true;
}

TBaseLHA::CallBuffers::CallBuffers(TBaseLHA& decoder) : decoder_(decoder) {
  decoder_.AllocTables();
}

TBaseLHA::CallBuffers::~CallBuffers() {
  decoder_.FreeTables();
}

bool TBaseLHA::HoldsBuffers() const {
  return InBuf || LeftTree || RightTree || SymbolTable || SymbolLengths;
}

void TBaseLHA::AllocTables() {
  FreeTables();
  InBuf = std::make_unique<std::uint8_t[]>(DictionarySize);
  LeftTree = std::make_unique<std::uint16_t[]>(TreeLinks);
  RightTree = std::make_unique<std::uint16_t[]>(TreeLinks);
  SymbolTable = std::make_unique<std::uint16_t[]>(1 << SymbolTableBits);
  SymbolLengths = std::make_unique<std::uint8_t[]>(SymbolSetSize);
  AuxTable.fill(0);
  AuxLengths.fill(0);
  CopyPos = 0;
  BitBuf = 0;
  SubBitBuf = 0;
  BitCount = 0;
  InPos = 0;
  BlockSize = 0;
}

// Takes the length field and starts the bit reader behind it.
void TBaseLHA::StartReading(TStream& source) {
  Source = &source;
  CompSize = static_cast<std::int32_t>(source.Size() - source.Position());
  // Bytes missing at the end of a short source count as zeros.
  std::array<std::uint8_t, 4> field{};
  source.Read(field.data(), static_cast<std::int32_t>(field.size()));
  OrigSize = static_cast<std::int32_t>(field[0] | field[1] << 8 | field[2] << 16 |
                                       static_cast<std::uint32_t>(field[3]) << 24);
  if (OrigSize > MaxOrigSize) {
    RaiseDamaged();
  }
  // The length field is consumed before the bit reader starts, so that a
  // source ending within it is never asked for more.
  CompSize -= 4;
  InitBitReader();
  BlockSize = 0;
  MatchLeft = 0;
}

void TBaseLHA::DecodeStream() {
  // The text's length is known: the destination makes room once rather
  // than copying what it holds at every step of its growth.
  Dest->Reserve(Dest->Position() + std::max(OrigSize, 0));
  std::vector<PieceByte> piece(DictionarySize, PieceByte{DictionaryFill});
  for (std::int32_t remaining = OrigSize; remaining > 0;) {
    const std::int32_t n = std::min(remaining, DictionarySize);
    DecodeBytes(n, piece.data());
    Dest->Write(piece.data(), n);
    remaining -= n;
  }
}

void TBaseLHA::InitBitReader() {
  BitBuf = 0;
  SubBitBuf = 0;
  BitCount = 0;
  FillBitBuffer(16);
}

void TBaseLHA::DecodeBytes(std::int32_t count, PieceByte* buffer) {
  std::int32_t pos = CopyMatch(buffer, 0, count);
  while (pos < count) {
    const std::uint16_t symbol = DecodeSymbol();
    if (symbol < 256) {
      buffer[pos++] = static_cast<PieceByte>(symbol);
      continue;
    }
    MatchLeft = static_cast<std::int16_t>(symbol - MatchLengthBias);
    CopyPos = static_cast<std::uint16_t>((pos - DecodeDistance() - 1) & DictionaryMask);
    pos = CopyMatch(buffer, pos, count);
  }
}

// Copies as much of the pending match as fits in the piece; the rest goes on
// in the next one.
inline std::int32_t TBaseLHA::CopyMatch(PieceByte* buffer, std::int32_t pos, std::int32_t count) {
  const std::int32_t n = std::min<std::int32_t>(MatchLeft, count - pos);
  std::int32_t from = CopyPos;
  // A source that does not wrap and lies wholly after the target or at least
  // eight bytes before it can be copied in chunks.
  const bool apart = from + n <= DictionarySize && (from >= pos + n || pos - from >= 8);
  if (apart && n >= 8) {
    CopyInChunks<8>(buffer + pos, buffer + from, n);
  } else if (apart && n >= 4) {
    CopyInChunks<4>(buffer + pos, buffer + from, n);
  } else {
    // Byte by byte, so that an overlapping copy repeats bytes.
    for (std::int32_t i = 0; i < n; ++i) {
      buffer[pos + i] = buffer[(from + i) & DictionaryMask];
    }
  }
  CopyPos = static_cast<std::uint16_t>((from + n) & DictionaryMask);
  MatchLeft = static_cast<std::int16_t>(MatchLeft - n);
  return pos + n;
}

inline std::uint16_t TBaseLHA::DecodeSymbol() {
  if (BlockSize == 0) {
    ReadBlockHeader();
  }
  // A block-size field of 0 wraps to 65535 here: a block of 65536 symbols.
  --BlockSize;
  return DecodeCode(SymbolTable.get(), SymbolTableBits, SymbolLengths.get(), SymbolSetSize);
}

void TBaseLHA::ReadBlockHeader() {
  BlockSize = GetBits(16);
  ReadAuxLengths(CodeLengthSetSize, CodeLengthCountBits, CodeLengthZeroRunIndex);
  ReadSymbolLengths();
  ReadAuxLengths(PositionSetSize, PositionCountBits, NoZeroRun);
}

inline std::uint16_t TBaseLHA::DecodeDistance() {
  const std::uint16_t p =
      DecodeCode(AuxTable.data(), AuxTableBits, AuxLengths.data(), PositionSetSize);
  if (p == 0) {
    return 0;
  }
  return static_cast<std::uint16_t>((1u << (p - 1)) + GetBits(p - 1));
}

// One direct lookup; a code longer than the table walks the tree on the bits
// below the table's index. Tables are only built from complete codes of at
// most 16 bits, so every walk ends on a symbol before its bits run out.
inline std::uint16_t TBaseLHA::DecodeCode(const std::uint16_t* table, int tableBits,
                                          const std::uint8_t* lengths, int setSize) {
  std::uint16_t symbol = table[BitBuf >> (MaxCodeLength - tableBits)];
  for (std::uint32_t mask = 1u << (MaxCodeLength - 1 - tableBits); symbol >= setSize; mask >>= 1) {
    symbol = (BitBuf & mask) != 0 ? RightTree[symbol] : LeftTree[symbol];
  }
  FillBitBuffer(lengths[symbol]);
  return symbol;
}

void TBaseLHA::ReadAuxLengths(int setSize, int countBits, int zeroRunIndex) {
  const int count = GetBits(countBits);
  AuxLengths.fill(0);
  if (count == 0) {
    const std::uint16_t symbol = GetBits(countBits);
    if (symbol >= setSize) {
      RaiseDamaged();
    }
    AuxTable.fill(symbol);
    return;
  }
  if (count > setSize) {
    RaiseDamaged();
  }
  for (int i = 0; i < count;) {
    // Three bits; a 7 goes on in unary, bounded by the 13 bits left in BitBuf.
    int length = BitBuf >> 13;
    if (length == 7) {
      for (std::uint32_t mask = 1u << 12; (BitBuf & mask) != 0; mask >>= 1) {
        ++length;
      }
    }
    FillBitBuffer(length < 7 ? 3 : length - 3);
    AuxLengths[i++] = static_cast<std::uint8_t>(length);
    // The skipped lengths are already zero; encoders may skip past the count.
    if (i == zeroRunIndex) {
      i += GetBits(2);
    }
  }
  MakeDecodeTable(setSize, AuxLengths.data(), AuxTable.data(), AuxTableBits);
}

void TBaseLHA::ReadSymbolLengths() {
  const int count = GetBits(SymbolCountBits);
  std::fill_n(SymbolLengths.get(), SymbolSetSize, 0);
  if (count == 0) {
    const std::uint16_t symbol = GetBits(SymbolCountBits);
    if (symbol >= SymbolSetSize) {
      RaiseDamaged();
    }
    std::fill_n(SymbolTable.get(), 1 << SymbolTableBits, symbol);
    return;
  }
  if (count > SymbolSetSize) {
    RaiseDamaged();
  }
  for (int i = 0; i < count;) {
    const int c = DecodeCode(AuxTable.data(), AuxTableBits, AuxLengths.data(), CodeLengthSetSize);
    if (c > 2) {
      SymbolLengths[i++] = static_cast<std::uint8_t>(c - 2);
      continue;
    }
    // Runs of zero lengths: 1, 3..18, or 20..531 of them.
    const int run = c == 0 ? 1 : c == 1 ? GetBits(4) + 3 : GetBits(SymbolCountBits) + 20;
    if (i + run > SymbolSetSize) {
      RaiseDamaged();
    }
    i += run;
  }
  MakeDecodeTable(SymbolSetSize, SymbolLengths.get(), SymbolTable.get(), SymbolTableBits);
}

// Canonical codes: by length, then by symbol. Codes not longer than the table
// fill its entries directly; each longer one hangs from its table entry in a
// tree whose node numbers start at the set size.
void TBaseLHA::MakeDecodeTable(int setSize, const std::uint8_t* lengths, std::uint16_t* table,
                               int tableBits) {
  std::array<std::uint32_t, MaxCodeLength + 1> count{};
  for (int symbol = 0; symbol < setSize; ++symbol) {
    if (lengths[symbol] > MaxCodeLength) {
      RaiseDamaged();
    }
    ++count[lengths[symbol]];
  }
  // Next code of each length, left-aligned in 16 bits.
  std::array<std::uint32_t, MaxCodeLength + 2> next{};
  for (int length = 1; length <= MaxCodeLength; ++length) {
    next[length + 1] = next[length] + (count[length] << (MaxCodeLength - length));
  }
  if (next[MaxCodeLength + 1] != 1u << MaxCodeLength) {
    RaiseDamaged();
  }
  const int shift = MaxCodeLength - tableBits;
  // Entries below the long codes' first one are all overwritten; the others
  // must read as "no node yet".
  std::fill(table + (next[tableBits + 1] >> shift), table + (1 << tableBits), 0);
  std::uint16_t nextNode = static_cast<std::uint16_t>(setSize);
  for (int symbol = 0; symbol < setSize; ++symbol) {
    const int length = lengths[symbol];
    if (length == 0) {
      continue;
    }
    const std::uint32_t code = next[length];
    next[length] += 1u << (MaxCodeLength - length);
    if (length <= tableBits) {
      std::fill(table + (code >> shift), table + (next[length] >> shift), symbol);
      continue;
    }
    // Node numbers are never 0, so 0 marks a link not yet made.
    std::uint16_t* link = &table[code >> shift];
    for (int depth = tableBits; depth < length; ++depth) {
      if (*link == 0) {
        LeftTree[nextNode] = 0;
        RightTree[nextNode] = 0;
        *link = nextNode++;
      }
      const bool one = (code >> (MaxCodeLength - 1 - depth) & 1) != 0;
      link = one ? &RightTree[*link] : &LeftTree[*link];
    }
    *link = static_cast<std::uint16_t>(symbol);
  }
}

inline std::uint16_t TBaseLHA::GetBits(int n) {
  const auto value = static_cast<std::uint16_t>(BitBuf >> (MaxCodeLength - n));
  FillBitBuffer(n);
  return value;
}

inline void TBaseLHA::FillBitBuffer(int n) {
  if (BitCount < n) {
    FetchSourceBits();
  }
  // Two shifts, so that n = 0 shifts nothing in.
  BitBuf = static_cast<std::uint16_t>(std::uint32_t{BitBuf} << n | SubBitBuf >> 1 >> (63 - n));
  SubBitBuf <<= n;
  BitCount -= n;
}

// Tops SubBitBuf up to 56 bits or more: 8 bytes at once inside a chunk, else
// byte by byte, with zero bytes once the source has ended.
void TBaseLHA::FetchSourceBits() {
  if (InPos != 0 && InPos <= DictionarySize - 8 && CompSize >= 8) {
    const std::uint8_t* next = &InBuf[InPos];
    const std::uint64_t word = std::uint64_t{next[0]} << 56 | std::uint64_t{next[1]} << 48 |
                               std::uint64_t{next[2]} << 40 | std::uint64_t{next[3]} << 32 |
                               std::uint64_t{next[4]} << 24 | std::uint64_t{next[5]} << 16 |
                               std::uint64_t{next[6]} << 8 | std::uint64_t{next[7]};
    // The bits below the whole bytes taken are the next source bits, which
    // the next fetch puts into the same places again.
    SubBitBuf |= word >> BitCount;
    const int bytes = (63 - BitCount) >> 3;
    InPos = static_cast<std::uint16_t>(InPos + bytes);
    CompSize -= bytes;
    BitCount += 8 * bytes;
    return;
  }
  while (BitCount <= 56) {
    std::uint64_t byte = 0;
    if (CompSize > 0) {
      --CompSize;
      byte = ReadSourceByte();
    }
    SubBitBuf |= byte << (56 - BitCount);
    BitCount += 8;
  }
}

std::uint8_t TBaseLHA::ReadSourceByte() {
  if (InPos == 0) {
    Source->Read(InBuf.get(), DictionarySize);
  }
  const std::uint8_t byte = InBuf[InPos];
  InPos = (InPos + 1) & DictionaryMask;
  return byte;
}

void TBaseLHA::FreeTables() {
  InBuf.reset();
  LeftTree.reset();
  RightTree.reset();
  SymbolTable.reset();
  SymbolLengths.reset();
}

}  // namespace quintrelo
