/*
 * Makes sprites from SVG files, either one for the whole drawing or one for each named group of a
 * sheet. WithDocument parses and prepares a file once and keeps the tree on it; listing and
 * loading both go through there. A sprite takes its measures from the tree when it is built, and
 * writes its part of the tree back as a small document each time it is rasterised.
 */
#include <fmt/core.h>

#include <algorithm>

#include "engine/base/errors.hpp"
#include "engine/base/strings.hpp"
#include "engine/content/catalogue.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/svg/svg_element.hpp"

namespace Morvaine::inline Engine {
namespace {

/// File pixels left clear around a measured drawing, so that its edge stays smooth when it turns.
constexpr float MeasuredMargin = 2;

/// Refuses what the rasteriser would silently leave out, and spells out what it would misread.
void Prepare(SvgElement& element) {
    // The whole file is checked, so one such tag anywhere refuses all of its sprites.
    for (const char* tag : {"use", "text", "image", "filter", "mask", "clipPath", "pattern", "style"}) {
        if (element.tag == tag)
            element.Fail(fmt::format("<{}> cannot be drawn; expected shapes, groups and gradients", tag));
    }
    // It takes a gradient's plain fractions for pixels, and has no defaults for a radial one.
    if (element.tag.ends_with("Gradient") && element.Text("gradientUnits") != "userSpaceOnUse") {
        for (const char* name : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
            std::string* value = element.attributes.Find(std::string_view(name));
            // "0.25" becomes "25.000000%"; a value that is a percentage already stays as it is.
            if (value && !value->ends_with('%')) *value = fmt::format("{:f}%", element.Number(name) * 100);
        }
        for (const char* name : {"cx", "cy", "r"}) {
            if (element.tag == "radialGradient" && element.Text(name).empty()) element.attributes[name] = "50%";
        }
    }
    for (SvgElement& child : element.children) Prepare(child);
}

bool IsNamedGroup(const SvgElement& element) { return element.tag == "g" && !element.Text("id").empty(); }

// One named group with a pivot or a box of its own makes the file a sheet. Without that, named
// groups are just layers of a single drawing.
bool IsSheet(const SvgElement& root) {
    return std::ranges::any_of(root.children, [](const SvgElement& child) {
        return IsNamedGroup(child) && !(child.Text("data-pivot").empty() && child.Text("data-box").empty());
    });
}

// The first source that is present wins: an explicit box, the viewBox, the size of the root, then
// the measured drawing. A group measured from (10, 10) to (50, 30) gets the box from (8, 8) to
// (52, 32).
Rect BoxOf(const SvgElement& element) {
    for (const char* attribute : {"data-box", "viewBox"}) {
        if (const auto n = element.Numbers(attribute, 4); !n.empty()) return {n[0], n[1], n[2], n[3]};
    }
    if (element.tag == "svg") return {0, 0, element.Number("width"), element.Number("height")};
    const Rect drawn = element.Measure().value_or(Rect{});
    const Vector2 margin{MeasuredMargin, MeasuredMargin};
    return Rect::FromCorners(drawn.Min() - margin, drawn.Max() + margin);
}

class SvgSprite final : public Sprite {
public:
    /// `drawing` is the root itself or one of its groups.
    SvgSprite(std::shared_ptr<const SvgElement> document, const SvgElement& drawing)
        : root(std::move(document)), drawing(drawing), box(BoxOf(drawing)) {
        // The group's own value goes before the root's, and the root's before the default.
        pixelsPerUnit = drawing.Number("data-units", root->Number("data-units", pixelsPerUnit));
        detail = drawing.Number("data-detail", root->Number("data-detail", detail));
        if (box.width <= 0 || box.height <= 0) drawing.Fail("expected a viewBox or data-box with a width and a height");
        if (pixelsPerUnit <= 0 || detail <= 0) drawing.Fail("expected data-units and data-detail above 0");

        const auto given = drawing.Numbers("data-pivot", 2);
        const Vector2 pivot = given.empty() ? box.Center() : Vector2{given[0], given[1]};
        // The file's y points down, so the lower edge is the box's greatest y. A box "0 0 200 100"
        // with its pivot at (100, 100) and 100 units puts the corner at (-1, 0): the sprite stands
        // on its pivot.
        const Vector2 corner = Vector2{box.x - pivot.x, pivot.y - box.Max().y} / pixelsPerUnit;
        rect = {corner.x, corner.y, box.width / pixelsPerUnit, box.height / pixelsPerUnit};
        if (const auto n = drawing.Numbers("data-border", 4); !n.empty()) {
            // The attribute lists left, top, right, bottom, which is not the order of the fields.
            border = {.left = n[0] / pixelsPerUnit,
                      .bottom = n[3] / pixelsPerUnit,
                      .right = n[2] / pixelsPerUnit,
                      .top = n[1] / pixelsPerUnit};
        }
    }

    // Builds a document with this drawing alone. Swaps are plain text replacements over all of its
    // markup, so a key must be spelt as in the file, and the new colour's alpha is cut off.
    Bitmap Rasterise(Vector2Int size, std::span<const ColorSwap> swaps) const override {
        SvgElement inherited{.tag = "g"};
        for (const auto& [name, value] : root->attributes) {
            // The original root is not written, so the paint that its children inherit moves to a
            // group around them.
            if (name.starts_with("fill") || name.starts_with("stroke")) inherited.attributes[name] = value;
        }
        for (const SvgElement& child : root->children) {
            // Gradients are kept for every drawing, since shapes refer to them by name. The other
            // comparisons are by address, which works because `drawing` lies in this very tree.
            const bool shared = child.tag == "defs" || child.tag.ends_with("Gradient");
            if (shared || &child == &drawing || &drawing == root.get()) inherited.children.push_back(child);
        }
        // The box is stretched to fill the requested size exactly, even when the proportions
        // differ.
        std::string text =
            fmt::format(R"(<svg width="{}" height="{}" viewBox="{:f} {:f} {:f} {:f}" preserveAspectRatio="none">)",
                        size.x, size.y, box.x, box.y, box.width, box.height);
        inherited.Write(text);
        // The new colours are in capitals and the keys are not, so one swap never feeds the next.
        for (const ColorSwap& swap : swaps)
            text = ReplaceAll(std::move(text), swap.key, swap.color.ToHex().substr(0, 7));
        return Bitmap::FromSvg(text + "</svg>");
    }

private:
    // Keeps alive the tree that `drawing` refers into.
    std::shared_ptr<const SvgElement> root;
    const SvgElement& drawing;
    Rect box;
};

/// Calls `use` with the file's root, and adds the file's name to any fault.
template <class Function>
auto WithDocument(const ContentFile& file, Function use) {
    try {
        if (!file.parsed) {
            auto root = std::make_shared<SvgElement>(SvgElement::Parse(file.Bytes()));
            if (root->tag != "svg") root->Fail("expected <svg>");
            Prepare(*root);
            // Stored only after every check has passed, so a faulty file is parsed again, and
            // fails again, at the next call.
            file.parsed = root;
        }
        // Inside the try block, so that faults found while a sprite is built carry the file's name
        // too.
        return use(std::static_pointer_cast<const SvgElement>(file.parsed));
    } catch (const ContentError& error) {
        throw ContentError(file.name + ": " + error.what());
    }
}

std::vector<std::string> ListSprites(const ContentFile& file) {
    return WithDocument(file, [](const auto& root) {
        std::vector<std::string> names;
        // An empty list means that the file has no separate members.
        if (!IsSheet(*root)) return names;
        for (const SvgElement& child : root->children) {
            // In a sheet every named group counts, even one without a pivot or box.
            if (IsNamedGroup(child)) names.emplace_back(child.Text("id"));
        }
        return names;
    });
}

std::shared_ptr<Asset> LoadSprite(const ContentFile& file, const std::string& member) {
    return WithDocument(file, [&](const auto& root) {
        const auto group = std::ranges::find_if(
            root->children, [&](const auto& child) { return IsNamedGroup(child) && child.Text("id") == member; });
        // Without a group of that name the whole file is the sprite, as a plain drawing needs.
        // Among groups of the same name the first one is used.
        return std::make_shared<SvgSprite>(root, group == root->children.end() ? *root : *group);
    });
}

}  // namespace

AT_STARTUP(Catalogue::AddFormat(".svg", {ListSprites, LoadSprite}));

}  // namespace Morvaine::inline Engine
