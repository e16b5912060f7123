#include "alarms/model/alarm.h"

#include "alarms/model/element_reading.h"
#include "alarms/model/fingerprint.h"
#include "alarms/paths/data_dir.h"
#include "tools/errors/errors.h"
#include "tools/files/path_exists.h"
#include "tools/text/numbers.h"

namespace quintrelo {

namespace {

// "VERSION" is a decimal number with "." as decimal mark; anything else
// reads as 0.
double ReadVersion(const TXMLContent& alarm) {
  double version = 0;
  return TryStrToFloat(ReadText(alarm, "VERSION"), version) ? version : 0;
}

}  // namespace

TAlarm::~TAlarm() {
  Clear();
}

void TAlarm::Clear() {
  Changed = false;
  Doc.Clear();
  Mandanten.Clear();
}

std::string TAlarm::GetFileName() const {
  return GetDataDir() + "alarm.rup";
}

bool TAlarm::FileChanged() {
  const std::string fileName = GetFileName();
  // A file that opens exists: only when it does not open is the entry
  // looked for, so that a refresh of a readable file makes no extra call.
  TFileIdentity identity;
  const TDateTime openedDate = GetFileDateTime(fileName, identity);
  // Any directory entry of that name counts, a link without target too.
  const bool exists = openedDate != kUnreadableFileTime || PathExists(fileName, Links::DoNotFollow);
  const TDateTime fileDate = exists ? openedDate : 0;
  // Any other time counts, an older one too, and so does another size or
  // another file put in its place.
  if (exists && fileDate == FileDate && identity == FileIdentity) {
    return false;
  }
  FileDate = fileDate;
  FileIdentity = identity;
  Clear();
  if (exists) {
    std::string ignoredErrMsg;
    Doc.LoadFromFile(fileName, ignoredErrMsg);
  }
  return true;
}

bool TAlarm::Parse(const TXMLContent& root) {
  ForEachContainerNamed(root, "ALARM", [this](const TXMLContent& alarm) { ParseAlarm(alarm); });
  return true;
}

void TAlarm::ParseAlarm(const TXMLContent& alarm) {
  const double version = ReadVersion(alarm);
  if (version != Version) {
    Version = version;
    Changed = true;
  }
  ForEachElementNamed(alarm, "MANDANT", [this](const TXMLContent& element) {
    if (Mandanten.Count() == MaxMandanten) {
      throw Exception(kTooManyMandanten);
    }
    AddMandant(LoadNew<TMandantAlarm>(element));
  });
}

bool TAlarm::Refresh(TDatum today) {
  if (!FileChanged()) {
    return true;
  }
  Parse(Doc.AsContent());
  if (Changed) {
    Evaluate(today);
    if (OnChange) {
      OnChange(*this);
    }
    Changed = false;
  }
  return true;
}

void TAlarm::Evaluate(TDatum today) {
  for (std::int32_t index = 0; index < Mandanten.Count(); ++index) {
    Mandanten[index].Evaluate(today);
  }
}

std::string TAlarm::GetHash() const {
  std::string text;
  for (std::int32_t index = 0; index < Mandanten.Count(); ++index) {
    text += Mandanten[index].GetHash();
  }
  return Fingerprint(text);
}

std::int32_t TAlarm::MandantCount() const {
  return Mandanten.Count();
}

const TMandantAlarm& TAlarm::GetMandant(std::int32_t index) const {
  return Mandanten[index];
}

void TAlarm::AddMandant(std::unique_ptr<TMandantAlarm> mandant) {
  Mandanten.Add(std::move(mandant));
}

}  // namespace quintrelo
