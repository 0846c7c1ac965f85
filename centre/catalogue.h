#pragma once
// The exams and tasks the centre assesses, with each task's minimum length, and the length
// rules the centre applies before assessing.

#include <optional>
#include <string>
#include <string_view>

namespace inkharbor::centre {

struct TaskInfo {
  std::string_view exam;
  std::string_view task;
  int minWords;
};

// The task record for the pair, or nullopt when the exam or the task is unknown.
std::optional<TaskInfo> findTask(std::string_view exam, std::string_view task);

bool isKnownExam(std::string_view exam);

// The fewest words the centre assesses: three tenths of the task's minimum (halves up), but
// never fewer than 30; the same rule the writer's dialog applies before it lets a text go.
int assessableMinimum(int minWords);

// Longer texts are refused: no exam task asks for anything near this.
inline constexpr int kMaximumWords = 1500;

}  // namespace inkharbor::centre
