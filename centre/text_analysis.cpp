/*
 * Splits a text into words, sentences and paragraphs, and counts its white-space words, all in one
 * call to analyse. Words must be found first, because each sentence takes its firstWord index and
 * wordCount from the word list by byte offset. Paragraphs and the white-space count are read from
 * the raw text on their own. The Analysis keeps only a view of the caller's text, so that text
 * must outlive it for passage to work.
 */
#include "text_analysis.h"

namespace inkharbor::centre {
namespace {

// Any byte of 0x80 or above counts, so every byte of a multi-byte UTF-8 character stays inside a
// word.
bool isWordByte(char c) {
  auto byte = static_cast<unsigned char>(c);
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '\'' ||
         c == '-' || byte >= 0x80;
}

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// ASCII letters lower-cased, and a right single quotation mark (U+2019) read as an
// apostrophe, so that "didn’t" and "didn't" are the same word to the rules.
std::string asciiLower(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size(); ++at) {
    char c = text[at];
    if (text.substr(at, 3) == "\xE2\x80\x99") {
      out += '\'';
      at += 2;
    } else {
      out += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
  }
  return out;
}

// A right single quotation mark (U+2019) is read as an apostrophe inside words.
bool isCurlyApostrophe(std::string_view text, size_t at) {
  return text.substr(at, 3) == "\xE2\x80\x99";
}

// A word may not start with a straight apostrophe or hyphen, and those are trimmed from its end.
// For example, "--don't-" gives the word "don't", with begin 2 and end 7.
std::vector<Word> findWords(std::string_view text) {
  std::vector<Word> words;
  size_t at = 0;
  while (at < text.size()) {
    if (!isWordByte(text[at]) || text[at] == '\'' || text[at] == '-' ||
        isCurlyApostrophe(text, at)) {
      ++at;
      continue;
    }
    size_t begin = at;
    while (at < text.size() && isWordByte(text[at])) at += isCurlyApostrophe(text, at) ? 3 : 1;
    size_t end = at;
    while (end > begin && (text[end - 1] == '\'' || text[end - 1] == '-')) --end;
    std::string_view written = text.substr(begin, end - begin);
    words.push_back({{begin, end}, std::string(written), asciiLower(written)});
  }
  return words;
}

// A sentence runs from its first non-space byte to a . ! or ? that is followed by white space or
// the end, or up to two '\n' in a row, so "3.5 kg" does not split. Each sentence claims the words
// that begin before its end. A sentence with no words, such as a lone "...", is dropped.
std::vector<Sentence> findSentences(std::string_view text, const std::vector<Word>& words) {
  std::vector<Sentence> sentences;
  size_t wordIndex = 0;
  size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && isSpace(text[at])) ++at;
    if (at >= text.size()) break;
    size_t begin = at;
    while (at < text.size()) {
      char c = text[at];
      if (c == '\n' && at + 1 < text.size() && text[at + 1] == '\n') break;
      ++at;
      if ((c == '.' || c == '!' || c == '?') && (at == text.size() || isSpace(text[at]))) break;
    }
    size_t end = at;
    while (end > begin && isSpace(text[end - 1])) --end;
    Sentence sentence{{begin, end}, wordIndex, 0};
    while (wordIndex < words.size() && words[wordIndex].span.begin < end) {
      ++wordIndex;
      ++sentence.wordCount;
    }
    if (sentence.wordCount > 0) sentences.push_back(sentence);
  }
  return sentences;
}

size_t countParagraphs(std::string_view text) {
  size_t paragraphs = 0;
  bool inParagraph = false;
  size_t start = 0;
  // Splits on '\n' and counts each line holding anything but space, tab or CR: "A\n\nB\nC" gives
  // 3, and empty text gives 0.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
    bool blank = line.find_first_not_of(" \t\r") == std::string_view::npos;
    if (!blank && !inParagraph) ++paragraphs;
    // Each non-empty line is its own paragraph: the writer's plain text puts one per line.
    inParagraph = false;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return paragraphs;
}

// Counts runs of non-white-space bytes, so a lone comma counts: "well , done" gives 3 where
// findWords finds 2.
size_t countWhiteSpaceWords(std::string_view text) {
  size_t count = 0;
  bool inWord = false;
  for (char c : text) {
    if (isSpace(c)) {
      inWord = false;
    } else if (!inWord) {
      inWord = true;
      ++count;
    }
  }
  return count;
}

}  // namespace

Analysis analyse(std::string_view text) {
  Analysis analysis;
  analysis.text = text;
  analysis.words = findWords(text);
  analysis.sentences = findSentences(text, analysis.words);
  analysis.paragraphs = countParagraphs(text);
  analysis.wordCount = countWhiteSpaceWords(text);
  return analysis;
}

}  // namespace inkharbor::centre
