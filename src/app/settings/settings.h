#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/settings/ini_document.h"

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

// Several keys of one section, read and written as the functions above do,
// but with one read of the file and at most one rewrite: values that belong
// together reach the file together or not at all.
class SettingsSection {
 public:
  // Reads the file; a missing one reads as empty.
  explicit SettingsSection(std::string section);

  // Writes, the defaults written back among them, wait for Save.
  std::string ReadString(const std::string& key, const std::string& fallback, bool writeDefault);
  std::int32_t ReadInteger(const std::string& key, std::int32_t fallback, bool writeDefault);
  void WriteString(const std::string& key, const std::string& value);

  // Rewrites the file once when anything was written since it was read or
  // last saved.
  void Save();

 private:
  // The stored text of the key, or nothing when it is missing; a missing key
  // gets FallbackText written when WriteDefault is set.
  std::optional<std::string> ReadStoredText(const std::string& key, const std::string& fallbackText,
                                            bool writeDefault);

  std::string section_;
  std::string path_;
  IniDocument settings_;
  bool changed_ = false;
};

}  // namespace quintrelo
