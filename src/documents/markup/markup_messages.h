#pragma once

// The messages of the parser's errors, raised as EXML.
namespace quintrelo {

inline constexpr const char* kHeaderNotEnded = "Header wurde nicht beendet";
inline constexpr const char* kCommentNotEnded = "Kommentar wurde nicht beendet";
inline constexpr const char* kTagNotEnded = "Tag wurde nicht beendet";
inline constexpr const char* kNestedTooDeep = "Tags sind zu tief verschachtelt";
inline constexpr const char* kTooManyTags = "Es sind zu viele Tags vorhanden";

}  // namespace quintrelo
