#pragma once

#include <cstdint>
#include <string>

// The program's own settings in "settings.ini" beside its executable. Every
// call reads the file afresh and every write replaces it whole; errors of
// the file raise EInOutError and reach the caller.
namespace quintrelo {

// The stored value, or Fallback when the section or key is missing. With
// WriteDefault set, a missing key is stored with Fallback.
std::string ReadSettingString(const std::string& section, const std::string& key,
                              const std::string& fallback, bool writeDefault);
// An empty value removes the key.
void WriteSettingString(const std::string& section, const std::string& key,
                        const std::string& value);

// As ReadSettingString; a stored text that is no decimal integer also reads
// as Fallback and is left in the file as it is.
std::int32_t ReadSettingInteger(const std::string& section, const std::string& key,
                                std::int32_t fallback, bool writeDefault);
void WriteSettingInteger(const std::string& section, const std::string& key, std::int32_t value);

}  // namespace quintrelo
