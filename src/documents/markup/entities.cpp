#include "documents/markup/entities.h"

#include <array>

namespace quintrelo {

namespace {

struct Entity {
  std::string_view name;  // after the '&', with its ';'
  char byte;
};

constexpr std::array<Entity, 10> kEntities{{
    {"amp;", '\x26'},
    {"lt;", '\x3C'},
    {"gt;", '\x3E'},
    {"auml;", '\xE4'},
    {"ouml;", '\xF6'},
    {"uuml;", '\xFC'},
    {"Auml;", '\xC4'},
    {"Ouml;", '\xD6'},
    {"Uuml;", '\xDC'},
    {"szlig;", '\xDF'},
}};

const Entity* EntityAt(std::string_view afterAmpersand) {
  for (const Entity& entity : kEntities) {
    if (afterAmpersand.starts_with(entity.name)) {
      return &entity;
    }
  }
  return nullptr;
}

}  // namespace

// One pass from the front gives what decoding from the back gives: an entity
// name holds no '&' and no character that a decoding produces, so whether the
// text after an '&' matches never depends on the entities decoded behind it.
std::string DecodeEntities(std::string_view s) {
  std::string decoded;
  decoded.reserve(s.size());
  std::size_t pos = 0;
  for (std::size_t amp = s.find('&'); amp != std::string_view::npos; amp = s.find('&', pos)) {
    decoded.append(s, pos, amp - pos);
    const Entity* entity = EntityAt(s.substr(amp + 1));
    if (entity == nullptr) {
      decoded.push_back('&');
      pos = amp + 1;
    } else {
      decoded.push_back(entity->byte);
      pos = amp + 1 + entity->name.size();
    }
  }
  decoded.append(s, pos);
  return decoded;
}

}  // namespace quintrelo
