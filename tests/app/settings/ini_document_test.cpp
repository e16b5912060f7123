/*
 * Checks that IniDocument renders text it produced itself back byte for byte, normalises
 * hand-edited layout into a form that is again a fixed point, finds sections and keys regardless
 * of case, and edits values through SetValue. New keys and sections are appended in first-written
 * order, and an existing key keeps its place and the case of its name. An empty value deletes the
 * key but keeps the section, and an empty section or key name changes nothing.
 */
#include "app/settings/ini_document.h"

#include <gtest/gtest.h>

namespace quintrelo {
namespace {

TEST(IniDocument, RendersItsOwnFilesByteForByte) {
  // Covers an empty file, a section with no keys, blank-line separated sections, an empty value,
  // spaces kept around a value, a key with a second '=', a line with no key name, and a value that
  // looks like a section header.
  const std::string texts[] = {
      "",
      "[Alarm]\n",
      "[Alarm]\nTurnus=1\nNummer=1\n",
      "[Alarm]\nLetzte=46174,5\nHash=\n\n[Other]\nkey= spaced value \n\n[Empty]\n",
      "[A]\nx=1=2\n=no key\n\n[B]\ny=[not a section]\n",
  };
  for (const std::string& text : texts) {
    EXPECT_EQ(IniDocument::Parse(text).Render(), text);
  }
}

TEST(IniDocument, HandEditedLayoutIsRenderedInTheFileFormat) {
  struct Case {
    std::string text;
    std::string rendered;
  };
  // Blank lines inside a section are dropped, and exactly one is put before each later section,
  // including one after a comment that precedes the first. An unclosed "[B" is no section, so in
  // the last case it gets no blank line before it and comes out as "x=1\n[B\n".
  const Case cases[] = {
      {"\n\n[A]\n\n\nx=1\n\n\n[B]\ny=2\n\n\n", "[A]\nx=1\n\n[B]\ny=2\n"},
      {"[A]\r\nx=1\r\n\r\n[B]\r\ny=2", "[A]\nx=1\n\n[B]\ny=2\n"},
      {"; comment\n[A]\n# note\nx=1\n", "; comment\n\n[A]\n# note\nx=1\n"},
      {"[A\nx=1\n", "[A\nx=1\n"},
      // Runs of carriage returns, as a file edited under several systems
      // can end its lines; found by fuzzing.
      {"\r\r\r", ""},
      {"[A]\r\r\nx=1\r\r\r\n[B\r\r\n", "[A]\nx=1\n[B\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IniDocument::Parse(c.text).Render(), c.rendered) << c.text;
    // What a write makes of a hand-edited file reads back unchanged.
    EXPECT_EQ(IniDocument::Parse(c.rendered).Render(), c.rendered) << c.text;
  }
}

TEST(IniDocument, FindsSectionsAndKeysWithoutRegardToCase) {
  const IniDocument document =
      IniDocument::Parse("[alarm]\nTURNUS=3\nempty=\n=loose\ncomment line\n\n[Other]\nNummer=9\n");
  struct Case {
    std::string section;
    std::string key;
    std::optional<std::string> value;
  };
  // Case is ignored, but a trailing blank is not, so "Turnus " finds nothing. A key stored with an
  // empty value gives "" rather than nullopt, and a line without '=' is no key.
  const Case cases[] = {
      {"Alarm", "Turnus", "3"},
      {"ALARM", "turnus", "3"},
      {"Alarm", "empty", ""},
      {"Alarm", "Nummer", std::nullopt},
      {"Alarm", "Turnus ", std::nullopt},
      {"Other", "nummer", "9"},
      {"Missing", "Turnus", std::nullopt},
      {"Alarm", "comment line", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(document.Value(c.section, c.key), c.value) << c.section << "/" << c.key;
  }
}

TEST(IniDocument, WritesKeepFirstWrittenOrder) {
  IniDocument document;
  document.SetValue("A", "x", "1");
  document.SetValue("B", "y", "2");
  document.SetValue("A", "z", "3");
  // Only x's value changes; its name keeps its first-written case, and z, though written after B,
  // stays in section A after x.
  document.SetValue("a", "X", "changed");
  EXPECT_EQ(document.Render(), "[A]\nx=changed\nz=3\n\n[B]\ny=2\n");
}

TEST(IniDocument, EmptyValueRemovesTheKeyButLeavesTheSection) {
  // Both x and X match "x" without regard to case, and the expected text shows that both go.
  IniDocument document = IniDocument::Parse("[A]\nx=1\nX=dup\ny=2\n\n[B]\nz=3\n");
  document.SetValue("a", "x", "");
  EXPECT_EQ(document.Render(), "[A]\ny=2\n\n[B]\nz=3\n");
  document.SetValue("B", "z", "");
  EXPECT_EQ(document.Render(), "[A]\ny=2\n\n[B]\n");
  document.SetValue("New", "k", "");
  EXPECT_EQ(document.Render(), "[A]\ny=2\n\n[B]\n") << "removing creates no section";
}

TEST(IniDocument, EmptySectionOrKeyStoresNothing) {
  IniDocument document = IniDocument::Parse("[A]\nx=1\n");
  // Neither call creates an unnamed section or key; the render shows the file untouched.
  document.SetValue("", "x", "2");
  document.SetValue("A", "", "2");
  EXPECT_EQ(document.Render(), "[A]\nx=1\n");
}

}  // namespace
}  // namespace quintrelo
