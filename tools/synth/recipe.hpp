#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace Morvaine::Synth {

/// A mistake in a recipe; the message begins with its file and line.
struct RecipeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One line of a recipe: `name key=value ... : notes`.
struct Line {
    std::string place;  ///< "file:line"
    std::string name;
    std::map<std::string, std::string, std::less<>> settings;
    std::vector<std::string> notes;

    bool Has(std::string_view key) const { return settings.contains(key); }
    std::string Text(std::string_view key) const;
    /// The numbers of `key=1,2` or of the glide `key=1>2>3`; none when the key is absent.
    std::vector<double> Numbers(std::string_view key) const;
    double Number(std::string_view key, double fallback, size_t index = 0) const;
    double ToNumber(std::string_view text) const;
    [[noreturn]] void Fail(const std::string& problem) const;
};

/// A heading and the indented lines under it.
struct Recipe {
    Line heading;
    std::vector<Line> layers;
    std::string book;  ///< The stem of its file, which is also the folder of its clips.
};

/// Everything that the `.recipe` files of one folder define.
struct Library {
    std::vector<Recipe> sounds;             ///< Each is written to a file.
    std::map<std::string, Recipe> patches;  ///< Instruments and shared layers.
    std::map<std::string, Line> phrases;    ///< Notes that scores quote as `$name`.

    static Library Read(const std::filesystem::path& folder);
};

}  // namespace Morvaine::Synth
