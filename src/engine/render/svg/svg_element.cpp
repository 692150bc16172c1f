/*
 * Reads SVG markup into a tree of elements and writes such a tree back as markup. The parser moves
 * one view forward over the text, counting lines as it goes, and calls itself for each child.
 * Comments, declarations and text between tags are dropped, and attribute values stay as written.
 * Numbers are taken out of those values only when asked for, through TakeSvgNumber, which the
 * number readers share.
 */
#include "engine/render/svg/svg_element.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/base/errors.hpp"

namespace Morvaine::inline Engine {
namespace {

// Bounds the recursion here and in whatever later walks the tree. The root has depth 0, so 65
// levels pass and the next one fails.
constexpr int DeepestNesting = 64;

class Parser {
public:
    explicit Parser(std::string_view text) : rest(text) {}

    SvgElement Element(int depth = 0) {
        if (depth > DeepestNesting) Fail("elements are nested too deeply");
        SkipToTag();
        Advance(1);
        SvgElement element{.tag = Name(), .line = line};
        while (true) {
            SkipSpace();
            if (Take("/>")) return element;
            if (Take(">")) break;
            ReadAttribute(element);
        }
        // Each round stops at a "<": a closing tag ends the loop, anything else is a child that
        // consumes itself up to its own end.
        for (SkipToTag(); !Take("</"); SkipToTag()) element.children.push_back(Element(depth + 1));
        if (Name() != element.tag) Fail(fmt::format("expected </{}>", element.tag));
        Through(">");
        return element;
    }

private:
    // A throwaway element carries the current line, so parser faults read like those of elements.
    [[noreturn]] void Fail(std::string_view problem) const { SvgElement{.line = line}.Fail(problem); }

    std::string_view Advance(size_t count) {
        // substr cuts the count to what is left, so callers can pass a failed find (npos) to mean
        // "to the end".
        const std::string_view passed = rest.substr(0, count);
        line += static_cast<int>(std::ranges::count(passed, '\n'));
        rest.remove_prefix(passed.size());
        return passed;
    }

    bool Take(std::string_view token) { return rest.starts_with(token) && !Advance(token.size()).empty(); }

    void SkipSpace() { Advance(rest.find_first_not_of(" \t\r\n")); }

    /// What comes before the token, which is passed too.
    std::string_view Through(std::string_view token) {
        const size_t at = rest.find(token);
        if (at == rest.npos) Fail(fmt::format("expected {} before the end of the file", token));
        return Advance(at + token.size()).substr(0, at);
    }

    void SkipToTag() {
        while (true) {
            Advance(rest.find('<'));
            if (rest.empty()) Fail("expected a tag before the end of the file");
            if (!rest.starts_with("<!") && !rest.starts_with("<?")) return;
            // A comment may hold ">" itself, so it has to end at its own token.
            Through(rest.starts_with("<!--") ? "-->" : ">");
        }
    }

    std::string Name() {
        const std::string_view name = Advance(rest.find_first_of(" \t\r\n=/<>\"'"));
        if (name.empty()) Fail("expected a name");
        return std::string(name);
    }

    void ReadAttribute(SvgElement& element) {
        const std::string name = Name();
        SkipSpace();
        const bool hasValue = Take("=");
        SkipSpace();
        if (!hasValue || !(rest.starts_with('"') || rest.starts_with('\'')))
            Fail(fmt::format("expected a quoted value for {}", name));
        // The opening quote is taken and becomes the token to look for, so a value in one kind of
        // quote may contain the other.
        element.attributes[name] = Through(Advance(1));
    }

    std::string_view rest;
    int line = 1;
};

}  // namespace

std::optional<float> TakeSvgNumber(std::string_view& text) {
    // from_chars refuses a leading plus, so it is skipped with the separators. "10-5" needs none:
    // it gives 10, then -5.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n,+"), text.size()));
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan", which would spoil every later sum.
    if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
    text.remove_prefix(end - text.data());
    return value;
}

SvgElement SvgElement::Parse(std::string_view text) { return Parser(text).Element(); }

void SvgElement::Fail(std::string_view problem) const { throw ContentError(fmt::format("line {}: {}", line, problem)); }

// The view points into the element's own attribute, so it must not outlive it or a change to it.
std::string_view SvgElement::Text(std::string_view attribute) const {
    const std::string* value = attributes.Find(attribute);
    return value ? *value : std::string_view();
}

float SvgElement::Number(std::string_view attribute, float fallback) const {
    std::string_view text = Text(attribute);
    // Only the front is read: "12px" gives 12, and "auto" gives the fallback.
    return TakeSvgNumber(text).value_or(fallback);
}

std::vector<float> SvgElement::Numbers(std::string_view attribute, size_t count) const {
    std::vector<float> numbers;
    std::string_view text = Text(attribute);
    while (const auto number = TakeSvgNumber(text)) numbers.push_back(*number);
    // Reading stops at the first thing that is no number, so "0 0 10 x" counts as 3 and fails
    // where 4 are expected.
    if (attributes.Contains(attribute) && numbers.size() != count)
        Fail(fmt::format("expected {} numbers in {}", count, attribute));
    return numbers;
}

void SvgElement::Write(std::string& text) const {
    text += "<" + tag;
    for (const auto& [name, value] : attributes) text += fmt::format(" {}=\"{}\"", name, value);
    text += ">";
    for (const SvgElement& child : children) child.Write(text);
    text += "</" + tag + ">";
}

}  // namespace Morvaine::inline Engine
