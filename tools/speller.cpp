/*
 * Calls the speller's export, reads the sentence out of the returned block before freeing it, and
 * clears the sentence unless that read succeeded.
 */
#include "speller.h"

namespace spell {

BlockRead SpellRequest(const Speller &speller, const Request &request, std::string &sentence) {
  roriravedev_block block = speller.translate(request.amount, request.places, 0);
  const BlockRead read = roriravedev::host::ReadBlockText(block, speller.width, sentence);
  if (block != nullptr) GlobalFree(block);
  if (read != BlockRead::Text) sentence.clear();
  return read;
}

}  // namespace spell
