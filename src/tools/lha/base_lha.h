#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "tools/stream/stream.h"

namespace quintrelo {

// Decoder of the payload that the container reader deciphers: a signed
// 32-bit little-endian uncompressed length, then an LHA -lh5- bit stream
// (static Huffman blocks over an 8192-byte sliding dictionary). It trusts the
// length: bits missing at the end read as zeros, surplus source bytes are
// never decoded. The decoder holds buffers only during a call.
class TBaseLHA {
 public:
  // The longest text a stream may announce. Alarm files stay far below it;
  // a larger length field comes from a damaged or hostile file, which must not
  // make the tray program claim gigabytes.
  static constexpr std::int32_t MaxOrigSize = 64 * 1024 * 1024;
  // How much of a stream holds its length field and its first block header,
  // whatever they hold: with every code at its longest, under 1.1 KiB.
  static constexpr std::int32_t HeadSize = 2048;

  // Decodes `source` from its position to its end and writes the text to
  // `dest` at its position, 8192 bytes at a time. Gives true; a damaged
  // stream raises Exception "Error during decompression", leaving in `dest`
  // the pieces finished before the damage was found. Stream errors pass on.
  bool Decompress(TStream& source, TStream& dest);

  // Reads what the stream that `head` begins (or is, when shorter than
  // HeadSize) announces before its text: the text's length and, for a text
  // of any bytes, the first block header. Raises as Decompress would when
  // these refuse the stream; else gives whether the text has any bytes. A
  // stream that announces none decodes to nothing, whatever follows.
  bool AnnouncesText(TStream& head);

  // Whether the buffers of a call are held; never after a call returns.
  bool HoldsBuffers() const;

 private:
  // A byte of the piece buffer: a type of its own, so that the compiler need
  // not assume that a store into the piece changes the decoder's state.
  enum class PieceByte : std::uint8_t {};

  // Holds the buffers of a call while it lives.
  class CallBuffers {
   public:
    explicit CallBuffers(TBaseLHA& decoder);
    ~CallBuffers();
    CallBuffers(const CallBuffers&) = delete;
    CallBuffers& operator=(const CallBuffers&) = delete;

   private:
    TBaseLHA& decoder_;
  };

  void AllocTables();
  void StartReading(TStream& source);
  void DecodeStream();
  void InitBitReader();
  void DecodeBytes(std::int32_t count, PieceByte* buffer);
  std::int32_t CopyMatch(PieceByte* buffer, std::int32_t pos, std::int32_t count);
  std::uint16_t DecodeSymbol();
  void ReadBlockHeader();
  std::uint16_t DecodeDistance();
  std::uint16_t DecodeCode(const std::uint16_t* table, int tableBits, const std::uint8_t* lengths,
                           int setSize);
  void ReadAuxLengths(int setSize, int countBits, int zeroRunIndex);
  void ReadSymbolLengths();
  void MakeDecodeTable(int setSize, const std::uint8_t* lengths, std::uint16_t* table,
                       int tableBits);
  std::uint16_t GetBits(int n);
  void FillBitBuffer(int n);
  void FetchSourceBits();
  std::uint8_t ReadSourceByte();
  void FreeTables();

  std::uint16_t CopyPos = 0;
  std::int16_t MatchLeft = 0;
  std::int32_t OrigSize = 0;
  std::int32_t CompSize = 0;
  TStream* Source = nullptr;
  TStream* Dest = nullptr;
  std::uint16_t BitBuf = 0;
  // Source bits fetched after BitBuf, the first in the top bit; BitCount of
  // them. Up to 64, so that whole bytes are fetched rarely.
  std::uint64_t SubBitBuf = 0;
  std::int32_t BitCount = 0;
  std::unique_ptr<std::uint8_t[]> InBuf;
  std::uint16_t InPos = 0;
  std::unique_ptr<std::uint16_t[]> LeftTree;
  std::unique_ptr<std::uint16_t[]> RightTree;
  std::array<std::uint16_t, 256> AuxTable{};
  std::array<std::uint8_t, 19> AuxLengths{};
  std::unique_ptr<std::uint16_t[]> SymbolTable;
  std::unique_ptr<std::uint8_t[]> SymbolLengths;
  std::uint16_t BlockSize = 0;
};

}  // namespace quintrelo
