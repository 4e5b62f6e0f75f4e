#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/function_ref.h"

/// The engine log. Everything here may be called from any thread. Lines may carry rich-text tags.
namespace engine::Log {

enum class Level { Info, Warning, Error, Exception };

void Write(Level level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Runs `action`; an exception is logged at Level::Exception and goes no further. False if one was.
bool Guard(FunctionRef<void()> action);
/// How many lines have been written at Level::Exception.
int ExceptionCount();

/// From now on `secret` is masked wherever it appears in a line.
void HideSecret(std::string_view secret);

/// `text` without its colour, size, bold and italic tags.
std::string WithoutTags(std::string_view text);

/// Receives every line for as long as it lives, on the thread that wrote it, one line at a time.
/// While there is no listener, warnings and worse go to standard error.
class Listener {
public:
    using Callback = std::function<void(Level, const std::string&)>;

    explicit Listener(Callback callback);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    Callback callback_;
};

}  // namespace engine::Log
