#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Morvaine::inline Engine {

/// A JSON value whose members keep their order. Reading it as the wrong kind gives zero or nothing.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };
    using Member = std::pair<std::string, Json>;
    static constexpr int DeepestNesting = 96;

    Json();
    Json(bool value);
    Json(int value);
    Json(int64_t value);
    Json(double value);
    Json(std::string value);
    Json(const char* value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();
    static Json MakeArray(std::vector<Json> elements = {});
    static Json MakeObject();

    /// Throws ContentError with the line and column.
    static Json Parse(std::string_view text);
    /// On one line, or with a member a line at the given indentation. A number that is not finite becomes null.
    std::string Dump(int indent = -1) const;

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsBool() const { return kind == Kind::Bool; }
    bool IsInteger() const { return kind == Kind::Integer; }
    bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Real; }
    bool IsString() const { return kind == Kind::String; }
    bool IsArray() const { return kind == Kind::Array; }
    bool IsObject() const { return kind == Kind::Object; }

    bool AsBool() const { return kind == Kind::Bool && integer != 0; }
    int64_t AsInteger() const { return integer; }
    double AsNumber() const { return kind == Kind::Real ? real : static_cast<double>(integer); }
    const std::string& AsString() const { return text; }
    const std::vector<Json>& Elements() const { return elements; }
    std::vector<Json>& Elements() { return elements; }
    const std::vector<Member>& Members() const { return members; }
    std::vector<Member>& Members() { return members; }

    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    /// Null when absent.
    const Json& Get(std::string_view key) const;
    /// Adds a missing member at the end; whatever is not an object becomes one.
    Json& operator[](std::string_view key);
    /// Removes the member and returns it; null when absent.
    Json Take(std::string_view key);
    /// Whatever is not an array becomes one.
    Json& Append(Json element);

private:
    Kind kind = Kind::Null;
    int64_t integer = 0;
    double real = 0;
    std::string text;
    std::vector<Json> elements;
    std::vector<Member> members;
};

}  // namespace Morvaine::inline Engine
