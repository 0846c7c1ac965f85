/*
 * Supplies the self-test's fixed submission, the built-in essay with its computed word count, and
 * fresh random identifiers used as client references.
 */
#include "selftest/sample_request.h"

#include <cstdio>
#include <random>

namespace inkharbor {

const char kSampleEssay[] =
    "Many people believe that learning a foreign language is more important today than ever "
    "before. In my opinion, this is true, because the world is more connected than it was "
    "twenty years ago.\n\n"
    "Firstly, languages open doors to education and work. A student who speaks English can "
    "read research, study abroad and apply for international jobs. For example, my cousin "
    "found a job in a logistics company because she could write emails in English.\n\n"
    "Secondly, a new language helps people understand other cultures. When we read books or "
    "watch films in the original language, we notice details that a translation often loses.\n\n"
    "In conclusion, learning a foreign language is a valuable investment, and schools should "
    "give students more chances to practise it.";

namespace {

// Counts runs of characters other than space, line feed, tab and carriage return, so punctuation
// stays part of its word; "a  b\n\nc" gives 3.
size_t countWords(const std::string& text) {
  size_t count = 0;
  bool inWord = false;
  for (char c : text) {
    bool space = c == ' ' || c == '\n' || c == '\t' || c == '\r';
    if (!space && !inWord) ++count;
    inWord = !space;
  }
  return count;
}

}  // namespace

std::string newUuidV4() {
  std::random_device source;
  unsigned char bytes[16];
  // Each call's result is cut to its low byte.
  for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(source());
  // Sets the version nibble to 4 and the top two variant bits to 10; for example, byte 6 = 0xA7
  // becomes 0x47.
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
  // Holds the 36 characters of the 8-4-4-4-12 hexadecimal form plus the terminating null.
  char text[37];
  std::snprintf(text, sizeof text,
                "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", bytes[0],
                bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8],
                bytes[9], bytes[10], bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
  return text;
}

// Members are set in a fixed order, which ordered_json keeps when serialised; word_count is
// computed from the same essay text that is sent.
nlohmann::ordered_json sampleSubmission(const std::string& clientRef) {
  nlohmann::ordered_json request;
  request["client_ref"] = clientRef;
  request["mode"] = "quick";
  request["exam"] = "cefr";
  request["task"] = "essay";
  request["prompt"] = "Is learning a foreign language more important today than ever before?";
  request["text"] = kSampleEssay;
  request["word_count"] = countWords(kSampleEssay);
  request["feedback_language"] = "en";
  return request;
}

}  // namespace inkharbor
