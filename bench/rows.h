#pragma once

#include <string>

#include "peers/openssl_peer.h"

// The groups of rows of quintrelo_bench; INPUTS is the folder that
// bench/make_inputs.py filled.
namespace quintrelo::bench {

void CipherRows(OpenSsl& openssl);
void DigestRows(OpenSsl& openssl);
void LhaRows(const std::string& inputs);
void MarkupRows(const std::string& inputs);
void LoadRows(const std::string& inputs, OpenSsl& openssl);
// WORK is a folder of the bench's own, where the alarm file model finds the
// alarm file.
void AlarmRows(const std::string& inputs, const std::string& work, OpenSsl& openssl);

}  // namespace quintrelo::bench
