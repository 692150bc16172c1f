#pragma once

#include <stdexcept>

#include "engine/base/event.hpp"
#include "engine/content/fields.hpp"

namespace Morvaine::inline Engine {

/// Names a text that exists in every language. In content: the term, "menus/yes", which is the member "yes" of the
/// file terms/menus.json. A term that does not exist is a content error.
struct LocalizedString {
    std::string term;

    bool IsEmpty() const { return term.empty(); }
    /// In the current language; empty without a term.
    const std::string& ToString() const;

    bool operator==(const LocalizedString&) const = default;
    void Read(const Reader& reader);

    FIELDS(LocalizedString, void, term)
};

namespace Localization {

/// Their codes, in the order in which a term lists its texts.
const std::vector<std::string>& Languages();
/// The last one chosen, in this run or an earlier one; at first, the first.
const std::string& CurrentLanguage();
/// Throws std::invalid_argument for a code that is not listed.
void SetLanguage(std::string_view code);
/// Raised after the language has changed.
Event<>& OnLanguageChanged();

bool HasTerm(std::string_view term);
/// Throws ContentError for a term that does not exist.
const std::string& Translate(std::string_view term);

}  // namespace Localization

}  // namespace Morvaine::inline Engine
