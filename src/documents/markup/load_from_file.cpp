#include "documents/markup/xml_doc.h"

#include <cstdint>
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

// Reads the file whole unless it is larger than its kind allows, which its
// size and first bytes tell before the rest is read. False with the reason
// in ERRMSG.
bool ReadWithinBound(const std::string& fileName, std::string& text, std::string& errMsg) {
  // The kind that the last attempt found, for the message of a refusal.
  SizeBound bound = BoundOfKind({});
  const SizeLimit limit(TRUPFile::Magic.size(), [&bound](std::string_view head) {
    bound = BoundOfKind(head);
    return bound.maxSize;
  });
  bool ok = false;
  try {
    ReadWholeFile(fileName, ok, text, limit);
  } catch (const EFileTooLarge&) {
    errMsg = bound.refusal;
    return false;
  }
  if (!ok) {
    errMsg = kLoadFailed;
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
