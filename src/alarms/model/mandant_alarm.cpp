/*
 * Loads one client from its element, evaluates its item lists against a date limit, and builds its
 * alarm lines and fingerprint. Evaluation, lines and fingerprint walk the lists in one fixed order
 * through ForEachItemList: accounts, then scheduled bookings, then budgets. Load instead follows
 * the document order of the list containers, so a list container that appears twice has the items
 * of both appended.
 */
#include "alarms/model/mandant_alarm.h"

#include "alarms/model/element_reading.h"
#include "alarms/model/fingerprint.h"

namespace quintrelo {

namespace {

// Hands the client's three item lists to Visit in the order accounts,
// scheduled bookings, budgets, as long as Visit returns true.
template <typename Client, typename Visit>
bool ForEachItemList(Client& client, Visit visit) {
  // The && short-circuits: a false from one list leaves the later lists unvisited, and
  // GetAlarmText relies on this to stop early.
  return visit(client.Konten) && visit(client.Terminbuchungen) && visit(client.Budgets);
}

}  // namespace

TMandantAlarm::~TMandantAlarm() {
  Clear();
}

void TMandantAlarm::Clear() {
  Konten.Clear();
  Terminbuchungen.Clear();
  Budgets.Clear();
}

bool TMandantAlarm::Load(const TXMLContent& node) {
  // The client's own values are read before any item, so they stay set even when an item fails to
  // load.
  Cap = node.ReadInteger("CAP");
  Tage = node.ReadInteger("TAGE");
  node.ReadString("BEZ", Bez);
  Details = node.ReadBool("DETAILS");
  // One walk in document order, so that an error stops the reading there.
  for (const auto& child : node.Children) {
    const auto* list = dynamic_cast<const TXMLContent*>(child.get());
    // A value node named like a list is passed over here. A value node with an item's name inside
    // a list raises instead.
    if (list == nullptr) {
      continue;
    }
    if (list->Name == "KONTEN") {
      LoadItems(*list, "KONTO", &TMandantAlarm::AddKonto);
    } else if (list->Name == "TERMINBUCHUNGEN") {
      LoadItems(*list, "TERMINBUCHUNG", &TMandantAlarm::AddTerminbuchung);
    } else if (list->Name == "BUDGETS") {
      LoadItems(*list, "BUDGET", &TMandantAlarm::AddBudget);
    }
  }
  return true;
}

template <typename TItem>
void TMandantAlarm::LoadItems(const TXMLContent& list, const std::string& itemName,
                              void (TMandantAlarm::*add)(std::unique_ptr<TItem>)) {
  ForEachElementNamed(list, itemName, [this, add](const TXMLContent& element) {
    (this->*add)(LoadNew<TItem>(element));
  });
}

void TMandantAlarm::Evaluate(TDatum today) {
  // With Tage 7 and today 1 June, the limit is 8 June, and entries dated up to and including it
  // are judged.
  const TDatum limit = AddDays(today, Tage);
  ForEachItemList(*this, [limit](auto& items) {
    for (std::int32_t index = 0; index < items.Count(); ++index) {
      items[index].Evaluate(limit);
    }
    return true;
  });
}

void TMandantAlarm::GetAlarmText(TStrings& lines) const {
  ForEachItemList(*this, [this, &lines](const auto& items) {
    for (std::int32_t index = 0; index < items.Count(); ++index) {
      items[index].AddAlarmText(lines);
      // The test looks at Lines as a whole, so a Lines that already held text before the call
      // stops the walk after the first item.
      if (!Details && !lines.empty()) {
        return false;
      }
    }
    return true;
  });
}

std::string TMandantAlarm::GetHash() const {
  // The client's own values open the text, and each item's 32-byte digest follows. An item whose
  // fingerprint text is empty adds nothing.
  std::string text = Bez + FlagText(Details) + std::to_string(Tage) + std::to_string(Cap);
  ForEachItemList(*this, [&text](const auto& items) {
    for (std::int32_t index = 0; index < items.Count(); ++index) {
      std::string hash;
      items[index].GetHash(hash);
      text += hash;
    }
    return true;
  });
  return Fingerprint(text);
}

void TMandantAlarm::AddKonto(std::unique_ptr<TKontoAlarm> konto) {
  Konten.Add(std::move(konto));
}

const TKontoAlarm& TMandantAlarm::GetKonto(std::int32_t index) const {
  return Konten[index];
}

std::int32_t TMandantAlarm::KontoCount() const {
  return Konten.Count();
}

void TMandantAlarm::AddTerminbuchung(std::unique_ptr<TTerminbuchAlarm> terminbuchung) {
  Terminbuchungen.Add(std::move(terminbuchung));
}

const TTerminbuchAlarm& TMandantAlarm::GetTerminbuchung(std::int32_t index) const {
  return Terminbuchungen[index];
}

std::int32_t TMandantAlarm::TerminbuchungCount() const {
  return Terminbuchungen.Count();
}

void TMandantAlarm::AddBudget(std::unique_ptr<TBudgetAlarm> budget) {
  Budgets.Add(std::move(budget));
}

const TBudgetAlarm& TMandantAlarm::GetBudget(std::int32_t index) const {
  return Budgets[index];
}

std::int32_t TMandantAlarm::BudgetCount() const {
  return Budgets.Count();
}

}  // namespace quintrelo
