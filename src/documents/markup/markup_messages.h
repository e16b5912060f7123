#pragma once

// The messages of the parser's errors, raised as EXML.
namespace quintrelo {

inline constexpr const char* kHeaderNotEnded = "Header wurde nicht beendet";
inline constexpr const char* kCommentNotEnded = "Kommentar wurde nicht beendet";
inline constexpr const char* kTagNotEnded = "Tag wurde nicht beendet";
inline constexpr const char* kNestedTooDeep = "Tags sind zu tief verschachtelt";

}  // namespace quintrelo
