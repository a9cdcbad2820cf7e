/*
 * Cuts text at spaces and tabs into views of the caller's text, which must outlive them, since
 * nothing is copied.
 */
#include "fields.h"

namespace spell {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

Fields SplitFields(std::string_view text) {
  Fields fields;
  std::size_t i = 0;
  while (fields.count < MaxFields) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    // Only blanks were left, so they add no empty field: "5 2 " gives a count of 2.
    if (i == text.size()) break;
    const std::size_t start = i;
    while (i < text.size() && !IsBlank(text[i])) ++i;
    fields.field[fields.count++] = text.substr(start, i - start);
  }
  return fields;
}

std::string_view TrimBlanks(std::string_view text) {
  std::size_t start = 0;
  std::size_t end = text.size();
  while (start < end && IsBlank(text[start])) ++start;
  while (end > start && IsBlank(text[end - 1])) --end;
  return text.substr(start, end - start);
}

}  // namespace spell
