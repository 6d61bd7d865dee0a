#pragma once

#include <coroutine>
#include <cstdlib>
#include <memory>
#include <utility>

namespace drovik {

struct Task;

// Refers to a running routine or a timed call. It is safe to use after either has ended.
class TaskHandle final {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::weak_ptr<Task> task) : task_(std::move(task)) {}

  bool running() const;
  // A routine that stops itself goes on to its next wait and ends there.
  void Stop() const;

 private:
  std::weak_ptr<Task> task_;
};

// A coroutine that waits between its steps. It does nothing until Component::StartRoutine takes it.
// Pass its arguments by value, and never make one from a capturing lambda.
class [[nodiscard]] Routine final {
 public:
  struct promise_type {
    Task* task = nullptr;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::abort(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  Handle handle() const { return handle_; }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

// What a routine awaits. It always lasts at least until the next frame.
struct Pause {
  double seconds = 0;
  const bool* until = nullptr;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const {}
};

// co_await Wait(0.5f): that much game time.
inline Pause Wait(double seconds) {
  return {seconds};
}
// co_await NextFrame(): one frame, even while game time stands still.
inline Pause NextFrame() {
  return {};
}

}  // namespace drovik
