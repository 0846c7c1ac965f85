/*
 * Keeps the fixed table of exams, tasks and minimum word counts, looked up by exact match on exam
 * and task, and derives the shortest assessable text from a task's minimum.
 */
#include "catalogue.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace inkharbor::centre {
namespace {

constexpr std::array<TaskInfo, 9> kTasks{{
    {"ielts_academic", "task1", 150},
    {"ielts_academic", "task2", 250},
    {"ielts_general", "task1", 150},
    {"ielts_general", "task2", 250},
    {"cefr", "informal_letter", 50},
    {"cefr", "formal_letter", 120},
    {"cefr", "essay", 180},
    {"cefr", "article", 180},
    {"free", "free", 0},
}};

}  // namespace

std::optional<TaskInfo> findTask(std::string_view exam, std::string_view task) {
  auto found = std::find_if(kTasks.begin(), kTasks.end(), [&](const TaskInfo& info) {
    return info.exam == exam && info.task == task;
  });
  if (found == kTasks.end()) return std::nullopt;
  return *found;
}

// True when any task belongs to the exam, whichever task it is.
bool isKnownExam(std::string_view exam) {
  return std::any_of(kTasks.begin(), kTasks.end(),
                     [&](const TaskInfo& info) { return info.exam == exam; });
}

int assessableMinimum(int minWords) {
  if (minWords == 0) return 30;
  // Example: 250 gives floor(75.5) = 75, 150 gives 45, and 50 gives 15, which is raised to 30.
  return std::max(30, static_cast<int>(std::floor(minWords * 0.3 + 0.5)));
}

}  // namespace inkharbor::centre
