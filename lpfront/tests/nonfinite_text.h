// Whether a report shows a number that is not finite.
#pragma once

#include <cctype>
#include <string>

namespace lptest {

// True when text holds a word "inf", "infinity" or "nan" in any case: what
// a non-finite number prints as ("INFINITO" is no such word).
inline bool printsNonFinite(const std::string& text) {
  std::string word;
  auto done = [&] {
    for (char& ch : word) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    const bool bad = word == "inf" || word == "infinity" || word == "nan";
    word.clear();
    return bad;
  };
  for (char ch : text) {
    if (std::isalpha(static_cast<unsigned char>(ch)))
      word += ch;
    else if (!word.empty() && done())
      return true;
  }
  return !word.empty() && done();
}

}  // namespace lptest
