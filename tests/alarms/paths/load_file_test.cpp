/*
 * Tests LoadFileToString, which replaces the target string with the whole file byte for byte. A
 * file that cannot be opened or read (missing, a directory, or without read rights) raises
 * EInOutError whose message contains the file name in double quotes.
 */
#include "alarms/paths/load_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/temp_dir.h"
#include "tools/errors/errors.h"

namespace quintrelo {
namespace {

using test_support::MakeDirectory;
using test_support::TempDir;
using test_support::WithoutRootOverride;
using test_support::WriteFile;

TEST(LoadFileToString, ReadsEveryByteAsItStands) {
  const TempDir temp;
  // The explicit length 12 keeps the embedded NUL and the bytes after it in the string.
  const std::string bytes("line\r\n\0\xff\x80 end", 12);
  for (const std::string& content : {std::string(), bytes, std::string(70000, 'x')}) {
    WriteFile(temp.Path() + "/file", content);
    // The prior content must vanish even when the file is empty, so loading replaces rather than
    // appends.
    std::string loaded = "old content";
    LoadFileToString(temp.Path() + "/file", loaded);
    EXPECT_EQ(loaded, content);
  }
}

TEST(LoadFileToString, RaisesTheStreamErrorNamingTheFile) {
  const TempDir temp;
  const std::string missing = temp.Path() + "/missing";
  const std::string directory = temp.Path() + "/directory";
  const std::string unreadable = temp.Path() + "/unreadable";
  MakeDirectory(directory);
  WriteFile(unreadable, "secret");
  ASSERT_EQ(chmod(unreadable.c_str(), 0), 0);

  // Without this, root could read the chmod 0 file and the error would not appear.
  const WithoutRootOverride asUser;
  for (const std::string& name : {missing, directory, unreadable}) {
    std::string loaded;
    try {
      LoadFileToString(name, loaded);
      ADD_FAILURE() << "no error for " << name;
    } catch (const EInOutError& error) {
      EXPECT_NE(error.Message().find("\"" + name + "\""), std::string::npos) << error.Message();
    }
  }
}

}  // namespace
}  // namespace quintrelo
