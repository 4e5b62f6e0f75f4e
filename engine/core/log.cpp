/*
 * Carries a line from Write through masking to the listeners or, when there are none, to standard
 * error unless it is Info. The functions share one State, and its mutex is held from masking until
 * the last listener returns, so lines arrive one at a time. The two atomics are read without it.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <set>
#include <vector>

#include "engine/core/log_switch.h"

namespace engine::Log {
namespace {

constexpr std::string_view kMask = "***";
/// Masking anything shorter would garble ordinary words and protect nothing.
constexpr size_t kShortestSecret = 6;

struct State {
    // Recursive, because listeners are called with it held and may themselves write a line or add
    // or remove a listener.
    std::recursive_mutex mutex;
    std::vector<const Listener::Callback*> listeners;
    std::set<std::string> secrets;
    std::atomic<int> exceptionCount = 0;
    std::atomic<bool> enabled = true;
};

State& TheLog() {
    // Never freed, so destructors of static objects can still log while the program exits.
    static auto* state = new State;
    return *state;
}

std::string Masked(std::string line, const std::set<std::string>& secrets) {
    for (const std::string& secret : secrets) {
        // The search goes on behind the mask: in "a secret b", hiding "secret" replaces six
        // characters at 2 and looks again from 5.
        for (size_t at = line.find(secret); at != std::string::npos;
             at = line.find(secret, at + kMask.size())) {
            line.replace(at, secret.size(), kMask);
        }
    }
    return line;
}

bool IsStyleTag(std::string_view inside) {
    if (inside.starts_with('/')) inside.remove_prefix(1);
    const std::string_view name = inside.substr(0, inside.find('='));
    return name == "b" || name == "i" || name == "color" || name == "size";
}

}  // namespace

void Write(Level level, std::string_view text) {
    State& log = TheLog();
    if (level == Level::Exception) ++log.exceptionCount;
    if (!log.enabled && level != Level::Exception) return;

    const std::lock_guard lock(log.mutex);
    const std::string line = Masked(std::string(text), log.secrets);
    if (log.listeners.empty() && level != Level::Info)
        std::fprintf(stderr, "%s\n", WithoutTags(line).c_str());
    // By index, because a listener may add or remove one.
    for (size_t i = 0; i < log.listeners.size(); ++i) (*log.listeners[i])(level, line);
}

void SetEnabled(bool enabled) {
    TheLog().enabled = enabled;
}

bool Guard(FunctionRef<void()> action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Write(Level::Exception, std::string("Exception: ") + error.what());
    } catch (...) {
        Write(Level::Exception, "Exception of an unknown type");
    }
    return false;
}

int ExceptionCount() {
    return TheLog().exceptionCount;
}

void HideSecret(std::string_view secret) {
    if (secret.size() < kShortestSecret) return;
    const std::lock_guard lock(TheLog().mutex);
    TheLog().secrets.emplace(secret);
}

std::string WithoutTags(std::string_view text) {
    std::string plain;
    for (size_t at = 0; at < text.size(); ++at) {
        const size_t end = text[at] == '<' ? text.find('>', at) : std::string_view::npos;
        // A '<' that opens no style tag is kept as text, so "a < b" survives. For "<b>hi</b>",
        // `at` jumps to 2, the '>', and the loop steps on to "hi".
        if (end != std::string_view::npos && IsStyleTag(text.substr(at + 1, end - at - 1))) {
            at = end;
        } else {
            plain += text[at];
        }
    }
    return plain;
}

Listener::Listener(Callback callback) : callback_(std::move(callback)) {
    const std::lock_guard lock(TheLog().mutex);
    TheLog().listeners.push_back(&callback_);
}

Listener::~Listener() {
    // Waits until a line being delivered on another thread is done, so the callback is not
    // destroyed while it runs there.
    const std::lock_guard lock(TheLog().mutex);
    std::erase(TheLog().listeners, &callback_);
}

}  // namespace engine::Log
