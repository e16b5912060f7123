#pragma once

#include <string>
#include <string_view>

namespace quintrelo {

// Replaces the named entities that the alarm file uses (&amp; &lt; &gt; and
// the German umlauts and sharp s) by their ISO-8859-1 bytes. Every entity is
// decoded once: "&amp;lt;" gives "&lt;". Anything else after '&' stays.
std::string DecodeEntities(std::string_view s);

}  // namespace quintrelo
