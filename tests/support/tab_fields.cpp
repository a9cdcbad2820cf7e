/*
 * Cuts a line at its tabs, keeping empty fields.
 */
#include "tab_fields.h"

namespace roriravedev::test {

std::vector<std::string> TabFields(const std::string &line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
    fields.push_back(line.substr(start, tab - start));
  // After a final tab, start equals the size and substr gives "": "a\t" makes two fields.
  fields.push_back(line.substr(start));
  return fields;
}

}  // namespace roriravedev::test
