// Character classes and case by ASCII rules alone. The program's own names
// (resource classes and identifiers, face names, numbers, file names) must
// mean the same under every locale: the C library's classes and case follow
// the user's, and a Turkish locale upper-cases "i" to no "I", so "Static"
// would no longer be "STATIC". Every byte outside ASCII is left as it is.
#pragma once

#include <string>
#include <string_view>

constexpr bool ascii_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool ascii_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool ascii_alnum(char c) { return ascii_alpha(c) || ascii_digit(c); }
constexpr bool ascii_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
constexpr char ascii_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline std::string ascii_upper(std::string_view s)
{
    std::string r(s);
    for (char& c : r) c = ascii_upper(c);
    return r;
}

inline std::string ascii_lower(std::string_view s)
{
    std::string r(s);
    for (char& c : r) c = ascii_lower(c);
    return r;
}
