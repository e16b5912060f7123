#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quintrelo {

// The text of an INI file as sections of "key=value" lines. Rendering gives
// LF lines, one empty line between sections and none after the last; a text
// rendered once parses and renders to the same bytes again. Names and keys
// match without regard to ASCII case; values stay verbatim.
class IniDocument {
 public:
  // Blank lines are layout and are dropped; trailing carriage returns are
  // cut; lines that are neither section nor entry are kept as they stand.
  static IniDocument Parse(const std::string& text);
  std::string Render() const;

  // The value of the first matching key in the first matching section.
  std::optional<std::string> Value(const std::string& section, const std::string& key) const;

  // Changes the entry in place or appends it, creating the section at the
  // end. An empty value removes the key instead: an existing section stays,
  // a missing one is not created. An empty section name or key stores
  // nothing.
  void SetValue(const std::string& section, const std::string& key, const std::string& value);

 private:
  struct Line {
    bool isEntry = false;
    std::string key;  // the whole line when it is no entry
    std::string value;
  };
  struct Section {
    bool hasHeader = true;
    std::string name;
    std::vector<Line> lines;
  };

  // The index of the first section of that name, or the number of sections.
  std::size_t FindSection(const std::string& name) const;

  std::vector<Section> sections_;
};

}  // namespace quintrelo
