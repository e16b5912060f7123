#include "documents/markup/xml_doc.h"

#include <cstdint>
#include <exception>
#include <string_view>
#include <utility>

#include "documents/container/rup_file.h"
#include "tools/errors/errors.h"
#include "tools/files/file_content.h"
#include "tools/files/wholefile.h"

namespace quintrelo {

namespace {

constexpr const char* kLoadFailed = "Das Laden der Datei war nicht erfolgreich.";
static_assert(TRUPFile::MaxTextSize == 64 * 1024 * 1024, "the messages name the limit");
constexpr const char* kTextTooLarge = "Datei ist zu groß (mehr als 64 MiB Text)";
constexpr const char* kContainerTooLarge = "Container ist zu groß für höchstens 64 MiB Text";

// How large a file of the kind its first bytes announce may be, and what
// refuses a larger one.
struct SizeBound {
  std::int64_t maxSize;
  const char* refusal;
};

SizeBound BoundOfKind(std::string_view head) {
  if (TRUPFile::IsRUP(head)) {
    return {TRUPFile::MaxFileSize, kContainerTooLarge};
  }
  return {TRUPFile::MaxTextSize, kTextTooLarge};
}

// A file whose first bytes cannot be read is judged as plain text; reading
// it then fails and asks.
SizeBound BoundBeforeReading(const std::string& fileName) {
  try {
    return BoundOfKind(ReadFileHead(fileName, TRUPFile::Magic.size()));
  } catch (const std::exception&) {
    return BoundOfKind({});
  }
}

// Reads the file whole unless it is larger than its kind allows, which its
// size tells before a byte is read. False with the reason in ERRMSG.
bool ReadWithinBound(const std::string& fileName, std::string& text, std::string& errMsg) {
  const SizeBound bound = BoundBeforeReading(fileName);
  bool ok = false;
  try {
    ReadWholeFile(fileName, ok, text, bound.maxSize);
  } catch (const EFileTooLarge&) {
    errMsg = bound.refusal;
    return false;
  }
  if (!ok) {
    errMsg = kLoadFailed;
    return false;
  }
  // Judged again by what was read, should a container have been replaced by
  // plain text in between.
  const SizeBound read = BoundOfKind(text);
  if (static_cast<std::int64_t>(text.size()) > read.maxSize) {
    errMsg = read.refusal;
    return false;
  }
  return true;
}

}  // namespace

bool TXMLDoc::LoadFromFile(const std::string& fileName, std::string& errMsg) {
  std::string text;
  if (!ReadWithinBound(fileName, text, errMsg)) {
    return false;
  }
  if (TRUPFile::IsRUP(text) && !TRUPFile().Unpack(text, errMsg)) {
    return false;
  }
  return LoadFromString(std::move(text), errMsg);
}

}  // namespace quintrelo
