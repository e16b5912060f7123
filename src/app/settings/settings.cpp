#include "app/settings/settings.h"

#include <algorithm>
#include <optional>

#include "alarms/paths/app_dir.h"
#include "alarms/paths/load_file.h"
#include "app/settings/ini_document.h"
#include "app/settings/replace_file.h"
#include "tools/files/path_exists.h"
#include "tools/text/numbers.h"

namespace quintrelo {

namespace {

std::string SettingsPath() {
  return GetAppDir() + "settings.ini";
}

// A missing file reads as an empty one.
IniDocument LoadSettings(const std::string& path) {
  if (!PathExists(path, Links::Follow)) {
    return {};
  }
  std::string text;
  LoadFileToString(path, text);
  return IniDocument::Parse(text);
}

void StoreValue(const std::string& path, IniDocument& settings, const std::string& section,
                const std::string& key, const std::string& value) {
  settings.SetValue(section, key, value);
  ReplaceFileContent(path, settings.Render());
}

// The stored text of the key, or nothing when it is missing; a missing key
// gets FallbackText written when WriteDefault is set.
std::optional<std::string> ReadStoredText(const std::string& section, const std::string& key,
                                          const std::string& fallbackText, bool writeDefault) {
  const std::string path = SettingsPath();
  IniDocument settings = LoadSettings(path);
  std::optional<std::string> stored = settings.Value(section, key);
  if (!stored && writeDefault) {
    StoreValue(path, settings, section, key, fallbackText);
  }
  return stored;
}

bool IsDecimalInteger(const std::string& text) {
  const std::size_t digits = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  return text.size() > digits &&
         std::all_of(text.begin() + static_cast<std::ptrdiff_t>(digits), text.end(),
                     [](char ch) { return ch >= '0' && ch <= '9'; });
}

}  // namespace

std::string ReadSettingString(const std::string& section, const std::string& key,
                              const std::string& fallback, bool writeDefault) {
  return ReadStoredText(section, key, fallback, writeDefault).value_or(fallback);
}

void WriteSettingString(const std::string& section, const std::string& key,
                        const std::string& value) {
  const std::string path = SettingsPath();
  IniDocument settings = LoadSettings(path);
  StoreValue(path, settings, section, key, value);
}

std::int32_t ReadSettingInteger(const std::string& section, const std::string& key,
                                std::int32_t fallback, bool writeDefault) {
  const std::optional<std::string> stored =
      ReadStoredText(section, key, std::to_string(fallback), writeDefault);
  std::int32_t value = 0;
  return stored && IsDecimalInteger(*stored) && TryStrToInt(*stored, value) ? value : fallback;
}

void WriteSettingInteger(const std::string& section, const std::string& key, std::int32_t value) {
  WriteSettingString(section, key, std::to_string(value));
}

}  // namespace quintrelo
