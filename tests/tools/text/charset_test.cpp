/*
 * Tests converting ISO-8859-1 text to UTF-8, and converting mixed input, where well-formed UTF-8
 * is kept and every other byte is read as ISO-8859-1. Expected bytes come from iconv and from
 * Python's decoder, as the comment in each test shows. Some are written out in hex through the
 * helpers tested in hex_test.cpp. Failure messages print the input in hex so that control bytes
 * and high bytes stay readable.
 */
#include "tools/text/charset.h"

#include <gtest/gtest.h>

#include <string>

#include "tools/text/hex.h"

namespace quintrelo {
namespace {

// Bytes below 0x80 pass through unchanged, including an embedded NUL, which needs the
// length-taking std::string constructor. Each byte from 0x80 up becomes two bytes, so 0xFC turns
// into 0xC3 0xBC.
TEST(Latin1ToUtf8, ConvertsDescriptionTexts) {
  struct Case {
    std::string latin1;
    std::string utf8;
  };
  // Expected bytes from: printf '<text>' | iconv -f ISO-8859-1 -t UTF-8 | xxd -p
  const Case cases[] = {
      {"", ""},
      {"M\xFCller", "M\xC3\xBCller"},
      {"\xA0\xC4\xD6\xDC\xDF\xE4\xF6", "\xC2\xA0\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F\xC3\xA4\xC3\xB6"},
      {"plain ASCII ~\x7F", "plain ASCII ~\x7F"},
      {std::string("a\0b", 3), std::string("a\0b", 3)}};
  for (const Case& c : cases) {
    EXPECT_EQ(Latin1ToUtf8(c.latin1), c.utf8) << StrToHex(c.latin1);
  }
}

// Feeds all 256 byte values in order, so no single mapping can be missed.
TEST(Latin1ToUtf8, MapsEveryByteAsIconvDoes) {
  std::string everyByte;
  for (int byte = 0; byte < 256; ++byte) {
    everyByte += static_cast<char>(byte);
  }
  // python3 -c "import sys; sys.stdout.buffer.write(bytes(range(256)))" |
  //   iconv -f ISO-8859-1 -t UTF-8 | xxd -p -u -c 1000
  const std::string expected = HexToStr(
      "000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F202122232425262728292A2B2C2D"
      "2E2F"
      "303132333435363738393A3B3C3D3E3F404142434445464748494A4B4C4D4E4F505152535455565758595A5B5C5D"
      "5E5F"
      "606162636465666768696A6B6C6D6E6F707172737475767778797A7B7C7D7E7FC280C281C282C283C284C285C286"
      "C287"
      "C288C289C28AC28BC28CC28DC28EC28FC290C291C292C293C294C295C296C297C298C299C29AC29BC29CC29DC29E"
      "C29F"
      "C2A0C2A1C2A2C2A3C2A4C2A5C2A6C2A7C2A8C2A9C2AAC2ABC2ACC2ADC2AEC2AFC2B0C2B1C2B2C2B3C2B4C2B5C2B6"
      "C2B7"
      "C2B8C2B9C2BAC2BBC2BCC2BDC2BEC2BFC380C381C382C383C384C385C386C387C388C389C38AC38BC38CC38DC38E"
      "C38F"
      "C390C391C392C393C394C395C396C397C398C399C39AC39BC39CC39DC39EC39FC3A0C3A1C3A2C3A3C3A4C3A5C3A6"
      "C3A7"
      "C3A8C3A9C3AAC3ABC3ACC3ADC3AEC3AFC3B0C3B1C3B2C3B3C3B4C3B5C3B6C3B7C3B8C3B9C3BAC3BBC3BCC3BDC3BE"
      "C3BF");
  // The 128 one-byte outputs for 0x00 to 0x7F plus the 128 two-byte outputs for 0x80 to 0xFF give
  // 128 + 256 = 384. Checking the size first catches a mistyped hex table before the content
  // comparison.
  ASSERT_EQ(expected.size(), 384u);
  EXPECT_EQ(Latin1ToUtf8(everyByte), expected);
}

// A refused sequence is neither dropped nor replaced: only its first byte is read as ISO-8859-1,
// and decoding resumes at the next byte. So in the file name case the lone 0xE4 and the ready-made
// 0xC3 0xA4 both come out as C3A4. Overlong forms, surrogates and code points above U+10FFFF count
// as refused, while a byte-order mark is kept.
TEST(Utf8OrLatin1ToUtf8, KeepsWellFormedUtf8AndReadsEveryOtherByteAsLatin1) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string utf8Hex;
  };
  // Expected bytes from Python's strict UTF-8 decoder, with an error handler
  // that reads the first refused byte as ISO-8859-1 and goes on after it:
  //   codecs.register_error('l1', lambda e: (e.object[e.start:e.start+1]
  //       .decode('latin-1'), e.start + 1))
  //   b'<bytes>'.decode('utf-8', 'l1').encode('utf-8').hex().upper()
  const Case cases[] = {
      {"empty", "", ""},
      {"a file's ISO-8859-1 text", "\"zw\xF6lf\" is an invalid float",
       "227A77C3B66C662220697320616E20696E76616C696420666C6F6174"},
      {"the program's own UTF-8", "L\xC3\xA4nge des Datenelements",
       "4CC3A46E67652064657320446174656E656C656D656E7473"},
      {"a file name with both", "/tmp/D\xE4ten/\xC3\xA4/alarm.rup",
       "2F746D702F44C3A474656E2FC3A42F616C61726D2E727570"},
      {"four bytes", "\xF0\x9F\x94\x94", "F09F9494"},
      {"the highest code point", "\xF4\x8F\xBF\xBF", "F48FBFBF"},
      {"a byte-order mark",
       "\xEF\xBB\xBF"
       "A",
       "EFBBBF41"},
      {"overlong two bytes", "\xC0\x80", "C380C280"},
      {"overlong three bytes", "\xE0\x80\xAF", "C3A0C280C2AF"},
      {"a surrogate", "\xED\xA0\x80", "C3ADC2A0C280"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", "C3B4C290C280C280"},
      {"cut off at the end", "\xE2\x82", "C3A2C282"},
      {"a lone lead byte", "\xC3", "C383"},
      {"cut off by ASCII",
       "\xF0\x9F\x94"
       "A",
       "C3B0C29FC29441"},
      {"bytes never in UTF-8", "\xFF\xFE", "C3BFC3BE"},
  };
  // Comparing hex rather than raw strings makes a mismatch readable, and the case name says which
  // case failed.
  for (const Case& c : cases) {
    EXPECT_EQ(StrToHex(Utf8OrLatin1ToUtf8(c.bytes)), c.utf8Hex) << c.what;
  }
}

}  // namespace
}  // namespace quintrelo
