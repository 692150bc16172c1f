#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>

#include "engine/base/event.hpp"

namespace Morvaine::inline Engine {

/// Uncaught is an exception that nobody handled: it fails a test or a play script, which an Error line does not.
enum class LogLevel { Info, Warning, Error, Uncaught };

/// The log, written to standard error. Main thread only.
namespace Log {

void Write(LogLevel level, const std::string& line);
/// Lines below this level are not printed. Listeners hear them all the same.
void SetPrintLevel(LogLevel level);
Event<LogLevel, const std::string&>& OnLine();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Reports an exception that nobody handled, with the object that it came from, if any.
void Uncaught(const std::exception_ptr& error, const Object* source = nullptr);

}  // namespace Log

/// Runs game code on the engine's behalf: an exception is logged with the source's path and the frame goes on.
/// False when there was one.
template <class Function>
bool Guarded(const Object* source, Function&& function) {
    try {
        function();
        return true;
    } catch (...) {
        Log::Uncaught(std::current_exception(), source);
        return false;
    }
}

}  // namespace Morvaine::inline Engine
