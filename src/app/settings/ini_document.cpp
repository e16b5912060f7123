/*
 * Holds an INI text as an ordered list of sections, each an ordered list of lines, so a rewrite
 * keeps unrelated sections, keys and stray lines where they stood. Parse splits the text and
 * groups the lines under their headers, with a headerless section for any lines above the first
 * header. Value and SetValue find the section and then the key by ASCII case-insensitive
 * comparison, always the first match. Render joins everything back together. Duplicate sections or
 * keys survive, but only the first of each is read or changed.
 */
#include "app/settings/ini_document.h"

#include <algorithm>

namespace quintrelo {

namespace {

char AsciiLower(char ch) {
  // Only ASCII letters fold; ISO-8859-1 or UTF-8 bytes must match exactly.
  return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

bool SameText(const std::string& a, const std::string& b) {
  // The four-iterator std::equal also compares lengths, so "Alarm" and "Alarms" differ.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

bool IsSectionHeader(const std::string& line) {
  return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    // A last line without a line feed ends at the text's end. A final line feed moves start past
    // the end, so it adds no empty line.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string line = text.substr(start, end - start);
    // Every one: cutting only the last would leave a CR that a rewrite puts
    // at the line's end, where the next read cuts it off the value.
    while (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

}  // namespace

IniDocument IniDocument::Parse(const std::string& text) {
  IniDocument document;
  for (const std::string& line : SplitLines(text)) {
    if (line.empty()) {
      continue;
    }
    if (IsSectionHeader(line)) {
      // A repeated header opens a second section; FindSection never reaches it.
      document.sections_.push_back({true, line.substr(1, line.size() - 2), {}});
      continue;
    }
    // Lines before the first section header keep their place at the top.
    if (document.sections_.empty()) {
      document.sections_.push_back({false, {}, {}});
    }
    // Only the first "=" splits, so "a=b=c" has key "a" and value "b=c".
    const std::size_t equals = line.find('=');
    Line& parsed = document.sections_.back().lines.emplace_back();
    parsed.isEntry = equals != std::string::npos;
    parsed.key = line.substr(0, equals);
    if (parsed.isEntry) {
      parsed.value = line.substr(equals + 1);
    }
  }
  return document;
}

std::string IniDocument::Render() const {
  std::string text;
  for (const Section& section : sections_) {
    // Sections are separated by one empty line; the first one gets none before it.
    if (!text.empty()) {
      text += '\n';
    }
    if (section.hasHeader) {
      text += '[' + section.name + "]\n";
    }
    for (const Line& line : section.lines) {
      text += line.isEntry ? line.key + '=' + line.value : line.key;
      text += '\n';
    }
  }
  return text;
}

std::optional<std::string> IniDocument::Value(const std::string& section,
                                              const std::string& key) const {
  const std::size_t index = FindSection(section);
  if (index == sections_.size()) {
    return std::nullopt;
  }
  for (const Line& line : sections_[index].lines) {
    if (line.isEntry && SameText(line.key, key)) {
      return line.value;
    }
  }
  return std::nullopt;
}

void IniDocument::SetValue(const std::string& section, const std::string& key,
                           const std::string& value) {
  if (section.empty() || key.empty()) {
    return;
  }
  const std::size_t index = FindSection(section);
  const auto matchesKey = [&key](const Line& line) {
    return line.isEntry && SameText(line.key, key);
  };
  // Removes every matching entry of the first matching section, duplicates included.
  if (value.empty()) {
    if (index < sections_.size()) {
      std::erase_if(sections_[index].lines, matchesKey);
    }
    return;
  }
  if (index == sections_.size()) {
    // The new section's index equals the old count, which FindSection already returned, so index
    // now points at it.
    sections_.push_back({true, section, {}});
  }
  std::vector<Line>& lines = sections_[index].lines;
  // Only the first match takes the new value; a later duplicate keeps its old one, which Value
  // never reads.
  const auto existing = std::find_if(lines.begin(), lines.end(), matchesKey);
  if (existing != lines.end()) {
    existing->value = value;
  } else {
    lines.push_back({true, key, value});
  }
}

std::size_t IniDocument::FindSection(const std::string& name) const {
  const auto found = std::find_if(sections_.begin(), sections_.end(), [&name](const Section& s) {
    return s.hasHeader && SameText(s.name, name);
  });
  // When nothing matches, the distance to the end equals the section count, the value callers test
  // for.
  return static_cast<std::size_t>(found - sections_.begin());
}

}  // namespace quintrelo
