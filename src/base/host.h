#pragma once

#include <string_view>

namespace ondrax {

// What the error traps say.
inline constexpr std::string_view kBadInput = "Введите правильно данные";
inline constexpr std::string_view kSolutionFailed = "Ошибка решения";
inline constexpr std::string_view kCalculationFailed = "Ошибка рассчета";

inline constexpr std::string_view kProgramTitle = "Ondrax5m";

// The window that a computation runs in, as the computation sees it.
class Host {
 public:
  virtual ~Host() = default;

  // Both boxes are modal. A closed window shows neither, and its answer is No.
  virtual void InfoBox(std::string_view text) = 0;
  virtual bool ConfirmBox(std::string_view title, std::string_view text) = 0;

  // Hands the numbers written and the drawing done so far to the screen.
  virtual void Refresh() = 0;

  virtual bool closed() const = 0;
};

// Lets the window system act between two time steps of a run.
class Yield {
 public:
  virtual ~Yield() = default;

  // `frame_drawn` says that the step drew a frame of the animation. Returns how much work, in
  // simple time steps, the run may do before it calls again; a new frame always calls.
  virtual int Serve(Host& host, bool frame_drawn) = 0;
};

}  // namespace ondrax
