/*
 * Prints a line to standard error when its level reaches the print level, then passes it to the
 * listeners of OnLine. Uncaught turns an exception into such a line.
 */
#include "engine/base/log.hpp"

#include <cstdio>

namespace Morvaine::inline Engine {
namespace {
LogLevel printLevel = LogLevel::Info;
}

void Log::SetPrintLevel(LogLevel level) { printLevel = level; }

Event<LogLevel, const std::string&>& Log::OnLine() {
    static auto& event = *new Event<LogLevel, const std::string&>;  // static destructors may still log
    return event;
}

void Log::Write(LogLevel level, const std::string& line) {
    // Indexed by the level's number, so the order must match LogLevel.
    constexpr const char* labels[] = {"info", "warning", "error", "uncaught"};
    if (level >= printLevel) std::fprintf(stderr, "[%s] %s\n", labels[static_cast<int>(level)], line.c_str());
    OnLine().Invoke(level, line);
}

void Log::Uncaught(const std::exception_ptr& error, const Object* source) {
    const std::string prefix = source ? source->Describe() + ": " : "";
    // Rethrowing gives the stored exception a type to catch; error must not be null.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        Write(LogLevel::Uncaught, prefix + exception.what());
    } catch (...) {
        Write(LogLevel::Uncaught, prefix + "an unknown exception");
    }
}

}  // namespace Morvaine::inline Engine
