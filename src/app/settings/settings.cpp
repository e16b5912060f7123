/*
 * Each free function below builds a SettingsSection for one call: the constructor loads
 * settings.ini from the application directory into an IniDocument, reads and writes change only
 * that document and set changed_, and Save hands the rendered document to ReplaceFileContent. A
 * read with writeDefault set counts as a write when the key is missing, so the following Save
 * rewrites the file.
 */
#include "app/settings/settings.h"

#include <optional>

#include "alarms/paths/app_dir.h"
#include "alarms/paths/load_file.h"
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

bool IsDecimalInteger(const std::string& text) {
  // Skips one leading sign only: "-12" checks "12", while "--3" checks "-3" and fails.
  const std::size_t sign = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  return IsDigits(std::string_view(text).substr(sign));
}

}  // namespace

SettingsSection::SettingsSection(std::string section)
    : section_(std::move(section)), path_(SettingsPath()), settings_(LoadSettings(path_)) {}

std::string SettingsSection::ReadString(const std::string& key, const std::string& fallback,
                                        bool writeDefault) {
  // A missing key yields the fallback whether or not it was written back, since the stored text
  // then equals it.
  return ReadStoredText(key, fallback, writeDefault).value_or(fallback);
}

std::int32_t SettingsSection::ReadInteger(const std::string& key, std::int32_t fallback,
                                          bool writeDefault) {
  const std::optional<std::string> stored =
      ReadStoredText(key, std::to_string(fallback), writeDefault);
  std::int32_t value = 0;
  // The digit test runs before TryStrToInt, so only sign-and-digits text can be converted;
  // anything else yields the fallback and stays in the file.
  return stored && IsDecimalInteger(*stored) && TryStrToInt(*stored, value) ? value : fallback;
}

void SettingsSection::WriteString(const std::string& key, const std::string& value) {
  settings_.SetValue(section_, key, value);
  // Even a write that stores nothing rewrites the file.
  changed_ = true;
}

void SettingsSection::Save() {
  if (changed_) {
    // changed_ is cleared only after the replace returns, so a throwing save leaves it set and a
    // later Save tries again.
    ReplaceFileContent(path_, settings_.Render());
    changed_ = false;
  }
}

std::optional<std::string> SettingsSection::ReadStoredText(const std::string& key,
                                                           const std::string& fallbackText,
                                                           bool writeDefault) {
  std::optional<std::string> stored = settings_.Value(section_, key);
  if (!stored && writeDefault) {
    WriteString(key, fallbackText);
  }
  // This is the value found before any default was written, so a written default still reads as
  // missing here.
  return stored;
}

std::string ReadSettingString(const std::string& section, const std::string& key,
                              const std::string& fallback, bool writeDefault) {
  SettingsSection settings(section);
  std::string value = settings.ReadString(key, fallback, writeDefault);
  // Needed even for a read, because writeDefault may have stored the fallback.
  settings.Save();
  return value;
}

void WriteSettingString(const std::string& section, const std::string& key,
                        const std::string& value) {
  SettingsSection settings(section);
  settings.WriteString(key, value);
  settings.Save();
}

std::int32_t ReadSettingInteger(const std::string& section, const std::string& key,
                                std::int32_t fallback, bool writeDefault) {
  SettingsSection settings(section);
  const std::int32_t value = settings.ReadInteger(key, fallback, writeDefault);
  settings.Save();
  return value;
}

void WriteSettingInteger(const std::string& section, const std::string& key, std::int32_t value) {
  // std::to_string never gives an empty text, so this never removes the key.
  WriteSettingString(section, key, std::to_string(value));
}

}  // namespace quintrelo
