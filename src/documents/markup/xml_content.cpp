/*
 * Holds a container's owned children and resolves paths to them. FindNode cuts off one segment,
 * picks the nth child of that name through NthChildNamed, and recurses into it while it is a
 * container. The readers go through FindValue, which keeps only value nodes, and then convert the
 * text or fall back to their default.
 */
#include "documents/markup/xml_content.h"

#include <algorithm>
#include <utility>

#include "tools/text/numbers.h"
#include "tools/text/strings.h"

namespace quintrelo {

namespace {

struct PathSegment {
  std::string name;
  std::int32_t occurrence = 0;
};

// "NAME" or "NAME[n]". Without ']' the index runs to the end of the segment;
// text after ']' is ignored; a negative or unreadable index counts as 0.
PathSegment ParseSegment(std::string segment) {
  // For example, "KONTO[2]" gives the name "KONTO" with occurrence 2, and "KONTO" alone gives
  // occurrence 0.
  PathSegment result;
  SplitAt(segment, '[', result.name);
  std::string indexText;
  SplitAt(segment, ']', indexText);
  // The clamp is needed: a negative occurrence would never count down to 0 in NthChildNamed, so
  // nothing would be found.
  result.occurrence = std::max(StrToIntDef(indexText, 0), 0);
  return result;
}

}  // namespace

TXMLContent::TXMLContent(std::string name, std::string attrText)
    : TXMLBase(std::move(name), std::move(attrText)) {}

TXMLContent::~TXMLContent() {
  Clear();
}

// Resetting a child runs its destructor, which clears its own subtree in turn, so the recursion
// goes as deep as the nesting that the parser bounds.
void TXMLContent::Clear() {
  for (auto& child : Children) {
    child.reset();
  }
  Children.clear();
}

const TXMLBase& TXMLContent::Items(std::int32_t index) const {
  return *Children[static_cast<std::size_t>(index)];
}

std::int32_t TXMLContent::Count() const {
  return static_cast<std::int32_t>(Children.size());
}

TXMLValue& TXMLContent::AddValue(std::string name, std::string value, std::string attrText) {
  auto node = std::make_unique<TXMLValue>(std::move(name), std::move(value), std::move(attrText));
  // The reference is taken before the move empties node; the object stays where it is on the heap,
  // owned by Children.
  TXMLValue& added = *node;
  Children.push_back(std::move(node));
  return added;
}

TXMLContent& TXMLContent::AddContent(std::string name, std::string attrText) {
  auto node = std::make_unique<TXMLContent>(std::move(name), std::move(attrText));
  TXMLContent& added = *node;
  Children.push_back(std::move(node));
  return added;
}

const TXMLBase* TXMLContent::FindNode(const std::string& path) const {
  // The alarm model looks up single names, thousands of them per load.
  if (path.find_first_of(".[") == std::string::npos) {
    return NthChildNamed(path, 0);
  }
  // For "KONTEN.KONTO[2].BEZ", the first segment is "KONTEN" with occurrence 0, and "KONTO[2].BEZ"
  // is resolved inside it.
  std::string rest = path;
  std::string segment;
  SplitAt(rest, '.', segment);
  const PathSegment parsed = ParseSegment(std::move(segment));
  const TXMLBase* node = NthChildNamed(parsed.name, parsed.occurrence);
  // A path ending in '.' stops here too, at a node of either kind.
  if (node == nullptr || rest.empty()) {
    return node;
  }
  // A value node in the middle of a path ends the lookup with nullptr.
  const auto* container = dynamic_cast<const TXMLContent*>(node);
  return container == nullptr ? nullptr : container->FindNode(rest);
}

void TXMLContent::ReadString(const std::string& path, std::string& s) const {
  const TXMLValue* value = FindValue(path);
  s = value == nullptr ? std::string() : value->Value;
}

std::int32_t TXMLContent::ReadInteger(const std::string& path) const {
  const TXMLValue* value = FindValue(path);
  return value == nullptr ? 0 : StrToIntDef(value->Value, 0);
}

bool TXMLContent::ReadBool(const std::string& path) const {
  // Only a positive number counts as true, so "-1" and text that does not convert both give false.
  return ReadInteger(path) > 0;
}

void TXMLContent::ReadDate(const std::string& path, TDatum& d) const {
  const TXMLValue* value = FindValue(path);
  d = value != nullptr && IsDatumString(value->Value, false) ? StrToDatum(value->Value) : ZeroDatum;
}

const TXMLBase* TXMLContent::NthChildNamed(const std::string& name, std::int32_t occurrence) const {
  for (const auto& child : Children) {
    // Only children with a matching name count down, so occurrence 2 returns the third child of
    // that name.
    if (child->Name == name && occurrence-- == 0) {
      return child.get();
    }
  }
  return nullptr;
}

const TXMLValue* TXMLContent::FindValue(const std::string& path) const {
  return dynamic_cast<const TXMLValue*>(FindNode(path));
}

}  // namespace quintrelo
