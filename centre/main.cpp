// inkharbor-practice-centre: a real assessment service on the loopback address, for
// developing and testing the writer without a centre's server.

#include <csignal>
#include <cstdio>
#include <thread>

#include "assessment_store.h"
#include "assessor.h"
#include "http_server.h"
#include "options.h"
#include "sentence_parser.h"
#include "service.h"
#include "spelling.h"

using namespace inkharbor::centre;

namespace {

// Stops the server on SIGINT or SIGTERM. The signals are blocked in every thread and taken
// here with sigwait, so stopping runs as ordinary code rather than inside a signal handler.
void stopOnSignal(HttpServer& server, sigset_t signals) {
  std::thread([&server, signals] {
    int received = 0;
    sigwait(&signals, &received);
    server.stop();
  }).detach();
}

}  // namespace

int main(int argc, char** argv) {
  inkharbor::Result<CentreOptions> options =
      parseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!options) {
    std::fprintf(stderr, "inkharbor-practice-centre: %s\n\n%s", options.error().c_str(), kUsage);
    return 2;
  }
  if (options.value().help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  const CentreOptions& o = options.value();
  if (o.silent) {
    std::printf("Practice centre (silent) on 127.0.0.1:%d: connections are never answered\n",
                o.port);
    std::fflush(stdout);
    return serveSilently(o.port) ? 0 : 1;
  }
  SpellChecker spelling(o.dictionaries, o.commonWords);
  if (!spelling.ready()) {
    std::string paths;
    for (const std::string& path : o.dictionaries) paths += " " + path + "(.aff/.dic)";
    for (const std::string& path : o.commonWords) paths += " " + path;
    std::fprintf(stderr, "inkharbor-practice-centre: a word list is missing:%s\n", paths.c_str());
    return 1;
  }
  // The parser only sharpens the scores, so the centre serves without it and says so.
  SentenceParser parser(o.grammarDictionary);
  if (!parser.ready()) {
    std::fprintf(stderr,
                 "inkharbor-practice-centre: the link grammar dictionary %s cannot be loaded; "
                 "scores are given without the parser's judgement of sentences\n",
                 o.grammarDictionary.c_str());
  }
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  AssessmentStore store(o.lifecycle, Clock::now);
  Assessor assessor(spelling, &parser);
  CentreService service(o.faults, store, assessor, [](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  });
  HttpServer server(service);
  int port = server.bind(o.port);
  if (port < 0) {
    std::fprintf(stderr, "inkharbor-practice-centre: cannot listen on 127.0.0.1:%d\n", o.port);
    return 1;
  }
  std::printf(
      "Practice centre on http://127.0.0.1:%d/api/v1/ (enter 127.0.0.1:%d as the centre "
      "address in the writer)\n",
      port, port);
  std::fflush(stdout);
  stopOnSignal(server, signals);
  server.serve();
  return 0;
}
