#include "files/manuscript_file.h"

#include <sys/stat.h>

#include <cerrno>

#include "commands/percent_decode.h"
#include "files/file_io.h"
#include "files/file_kinds.h"
#include "files/system_error.h"

namespace inkharbor {

Result<nlohmann::ordered_json> readManuscript(const std::string& path) {
  if (!isManuscriptPath(path)) return fail("not_a_manuscript");
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return fail(describeErrno(errno));
  if (static_cast<unsigned long long>(info.st_size) > kMaxManuscriptBytes) {
    return fail("file_too_large");
  }
  Result<std::string> text = readUtf8File(path);
  if (!text) return fail(text.error());
  // A path chosen in a dialog may hold bytes that are not UTF-8; the page gets readable text.
  return nlohmann::ordered_json{{"path", toValidUtf8(path)}, {"text", std::move(text).value()}};
}

Result<Done> writeLinkedManuscript(const std::string& path, std::string_view text) {
  if (!isManuscriptPath(path)) return fail("not_a_manuscript");
  return writeFileDirect(path, text);
}

}  // namespace inkharbor
