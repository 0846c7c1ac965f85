#pragma once
// The percent-encode sets of the URL Standard and the byte-level percent-decoder. Every set
// also encodes every byte outside printable ASCII, so encoding a UTF-8 string byte by byte
// gives the same text as encoding it code point by code point.

#include <string>
#include <string_view>

namespace inkharbor::url {

enum class EncodeSet { C0Control, Fragment, Query, SpecialQuery, Path, Userinfo };

bool inEncodeSet(unsigned char byte, EncodeSet set);

// Appends `text` to `out`, writing every byte of `set` as "%XX" with upper-case hex digits.
void percentEncodeInto(std::string& out, std::string_view text, EncodeSet set);

// Replaces each "%XX" with the byte it names; any other "%" stays as it is.
std::string percentDecode(std::string_view text);

}  // namespace inkharbor::url
