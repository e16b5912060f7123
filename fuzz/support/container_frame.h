#pragma once

#include <string>

namespace quintrelo::fuzz {

// The header strings of every container these targets frame.
inline const std::string kFramedHeaderStr1 = "quintrelo";
inline const std::string kFramedHeaderStr2 = "Alarm 1.0";

// The decoder's text of STREAM; false when the decoder refuses it, and TEXT
// then stays as it was.
bool DecodedText(const std::string& stream, std::string& text);

// The RIPEMD-160 digest of TEXT, 20 raw bytes, as a container carries it.
std::string TextDigest(const std::string& text);

// The writer's side: magic, DIGEST, the two header strings behind their
// length bytes, the payload's length and STREAM enciphered with the
// container key.
std::string FramedContainer(const std::string& digest, std::string stream);

}  // namespace quintrelo::fuzz
