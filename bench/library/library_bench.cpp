// Times library saves or loads through the host's own store, for bench/library/bench.sh: "save"
// and "load" call the store, "command" also reads the message the page posts for the save, as
// the window does before it calls the store.
//
// Usage: library_bench save|load|command DATA_DIR LIBRARY_TEXT_FILE RUNS
// Prints the median time of one call in milliseconds.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "library/library_store.h"
#include "startup/bridge_message.h"

namespace {

using Stopwatch = std::chrono::steady_clock;

std::string readWhole(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

double medianMs(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

template <typename Call>
std::vector<double> time(int runs, Call call) {
  std::vector<double> samples;
  for (int i = 0; i < runs; ++i) {
    Stopwatch::time_point start = Stopwatch::now();
    if (!call()) std::exit(1);
    samples.push_back(std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count());
  }
  return samples;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: library_bench save|load|command DATA_DIR TEXT_FILE RUNS\n");
    return 2;
  }
  std::string mode = argv[1];
  std::string dataDir = argv[2];
  std::string text = readWhole(argv[3]);
  int runs = std::stoi(argv[4]);
  inkharbor::LibraryStore store([&](const char* name) -> std::optional<std::string> {
    if (std::string_view(name) == "INKHARBOR_WRITER_DIR") return dataDir;
    return std::nullopt;
  });
  // The first save of a day also makes the day's backup; the steady state is what repeats.
  if (!store.save(text)) return 1;
  std::vector<double> samples;
  if (mode == "save") {
    samples = time(runs, [&] { return bool(store.save(text)); });
  } else if (mode == "command") {
    // The page's bridge writes the call with JSON.stringify, as nlohmann writes it here.
    std::string message =
        inkharbor::JsonValue{
            {"kind", "command"}, {"name", "library_save"}, {"args", {{"contents", text}}}}
            .dump();
    samples = time(runs, [&] {
      inkharbor::Result<inkharbor::BridgeMessage> call = inkharbor::parseBridgeMessage(message);
      return call && store.save(call.value().args.at("contents").get_ref<const std::string&>());
    });
  } else {
    samples = time(runs, [&] { return bool(store.load()); });
  }
  std::printf("%.2f\n", medianMs(samples));
}
