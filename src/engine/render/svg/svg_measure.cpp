/*
 * Finds the box around what an element paints without drawing it. Measure starts with an inverted
 * box and walks the tree; each element gets its own Ruler with the inherited transform and stroke,
 * while all of them grow the same two corners. Shapes and paths are broken down into points and
 * ellipses, and Include is the one place where these are transformed and added.
 */
#include <algorithm>
#include <array>
#include <cctype>

#include "engine/base/strings.hpp"
#include "engine/render/svg/svg_element.hpp"

// Curves are measured by their control points and arcs by their whole ellipse, so a box may be roomy but never tight.

namespace Morvaine::inline Engine {
namespace {

// Steps are multiplied from left to right, so the last one written acts on a point first.
Affine ParseTransform(std::string_view text) {
    Affine result;
    for (std::string_view step : Split(text, ')')) {
        const size_t open = step.find('(');
        // What follows the last bracket has no step in it.
        if (open == step.npos) continue;
        const std::string_view name = Trim(step.substr(0, open));
        step.remove_prefix(open + 1);
        // Numbers left out stay 0: "translate(5)" does not move y, and "rotate(90)" turns about
        // the origin.
        std::array<float, 6> n{};
        size_t count = 0;
        for (auto number = TakeSvgNumber(step); number && count < n.size(); number = TakeSvgNumber(step))
            n[count++] = *number;

        const float slant = std::tan(n[0] * DegreesToRadians);
        // Names are compared by their ending because a comma may stand before them:
        // "translate(1,2),scale(3)" splits into "translate(1,2" and ",scale(3".
        if (name.ends_with("matrix")) result = result * Affine{{n[0], n[1]}, {n[2], n[3]}, {n[4], n[5]}};
        if (name.ends_with("translate")) result = result * Affine{.origin = {n[0], n[1]}};
        if (name.ends_with("scale")) result = result * Affine{{n[0], 0}, {0, count > 1 ? n[1] : n[0]}};
        // Brings the given centre to the origin, turns, and takes it back, so that centre stays
        // where it is.
        if (name.ends_with("rotate"))
            result = result * Affine::From({n[1], n[2]}, n[0]) * Affine{.origin = {-n[1], -n[2]}};
        if (name.ends_with("skewX")) result = result * Affine{.yAxis = {slant, 1}};
        if (name.ends_with("skewY")) result = result * Affine{.xAxis = {1, slant}};
    }
    return result;
}

/// Walks down an element's tree with the transform and the stroke that each inherits.
struct Ruler {
    // References to the corners in Measure, which is why const methods can grow the box and why
    // siblings share it.
    Vector2 &low, &high;
    Affine matrix;
    float strokeWidth = 1;
    bool stroked = false;

    void Include(Vector2 centre, Vector2 radii = {}) const {
        // A whole stroke width leaves room for mitred corners.
        if (stroked) radii += {strokeWidth, strokeWidth};
        const Vector2 x = matrix.xAxis * radii.x, y = matrix.yAxis * radii.y, at = matrix.Point(centre);
        // The exact half extents of a transformed ellipse. Radii (3, 4) turned by 90 degrees give
        // axes (0, 3) and (-4, 0), so the reach is (4, 3).
        const Vector2 reach{std::hypot(x.x, y.x), std::hypot(x.y, y.y)};
        low = {std::min(low.x, at.x - reach.x), std::min(low.y, at.y - reach.y)};
        high = {std::max(high.x, at.x + reach.x), std::max(high.y, at.y + reach.y)};
    }

    void IncludeArc(Vector2 from, Vector2 to, float radius, bool large) const {
        const float half = Distance(from, to) / 2;
        // No point of a circle is farther than two radii from the middle of a chord. With radius 5
        // and a chord of 6, the far side is 9 away and the reach is 10.
        const float reach = large ? std::max(2 * radius, half) : half;
        Include((from + to) / 2, {reach, reach});
    }

    void IncludePath(std::string_view data) const {
        constexpr std::string_view Commands = "mlhvcsqta";
        // Each count belongs to the letter at the same place in Commands.
        constexpr int Arguments[] = {2, 2, 1, 1, 6, 4, 4, 2, 7};
        Vector2 pen, start, control;
        char command = 'M';
        while (!(data = Trim(data)).empty()) {
            if (std::isalpha(static_cast<unsigned char>(data.front()))) {
                command = data.front();
                data.remove_prefix(1);
                if (command == 'z' || command == 'Z') pen = control = start;
                // The command stays in force, so further groups of numbers repeat it without a
                // letter.
                continue;
            }
            const char kind = static_cast<char>(std::tolower(command));
            // Numbers after a "z" end up here too. Nothing would consume them, so going on would
            // loop for ever; what was measured so far is kept.
            if (Commands.find(kind) == Commands.npos) return;
            const int count = Arguments[Commands.find(kind)];
            float n[7] = {};
            for (int i = 0; i < count; ++i) {
                const auto number = TakeSvgNumber(data);
                if (!number) return;
                n[i] = *number;
            }

            // A small letter counts from the pen, a capital from the origin.
            const Vector2 origin = command == kind ? pen : Vector2{};
            const auto point = [&](int i) { return origin + Vector2{n[i], n[i + 1]}; };
            const Vector2 end = kind == 'h'   ? Vector2{point(0).x, pen.y}
                                : kind == 'v' ? Vector2{pen.x, origin.y + n[0]}
                                              : point(count - 2);
            // The control point a smooth curve implies. After "M0 0 Q5 10 10 0" the pen is (10, 0)
            // and the control (5, 10), so "T" gets (15, -10).
            const Vector2 mirrored = pen * 2 - control;
            control = kind == 't' ? mirrored : kind == 'c' ? point(2) : kind == 's' || kind == 'q' ? point(0) : end;
            if (kind == 'a') IncludeArc(pen, end, std::max(n[0], n[1]), n[3] != 0);
            if (kind == 's') Include(mirrored);
            if (kind == 'c') Include(point(0));
            Include(control);
            Include(pen = end);
            if (kind == 'm') {
                start = end;
                // Further pairs after a move are lines. Left as moves they would shift `start`,
                // and "z" would return to the wrong point.
                command = command == 'm' ? 'l' : 'L';
            }
        }
    }

    void IncludeShape(const SvgElement& shape) const {
        const auto pair = [&](const char* x, const char* y) { return Vector2{shape.Number(x), shape.Number(y)}; };
        if (shape.tag == "path") IncludePath(shape.Text("d"));
        // A bare list of points works as a path because IncludePath begins with an "M" in force.
        if (shape.tag == "polygon" || shape.tag == "polyline") IncludePath(shape.Text("points"));
        if (shape.tag == "circle") Include(pair("cx", "cy"), pair("r", "r"));
        if (shape.tag == "ellipse") Include(pair("cx", "cy"), pair("rx", "ry"));
        if (shape.tag == "line") {
            Include(pair("x1", "y1"));
            Include(pair("x2", "y2"));
        }
        if (shape.tag == "rect") {
            // All four corners are needed: under a rotation any of them may be the outermost.
            for (const Vector2 corner : {Vector2{0, 0}, {1, 0}, {0, 1}, {1, 1}})
                Include(pair("x", "y") + pair("width", "height") * corner);
        }
    }

    void Walk(const SvgElement& element) const {
        // Definitions paint nothing where they stand.
        if (element.tag == "defs") return;
        Ruler inner{low, high, matrix * ParseTransform(element.Text("transform")),
                    element.Number("stroke-width", strokeWidth), stroked};
        // A missing stroke keeps the inherited one, while "none" switches it off for the whole
        // subtree.
        if (const std::string_view stroke = element.Text("stroke"); !stroke.empty()) inner.stroked = stroke != "none";
        inner.IncludeShape(element);
        for (const SvgElement& child : element.children) inner.Walk(child);
    }
};

}  // namespace

std::optional<Rect> SvgElement::Measure() const {
    // Any first point is below `low` and above `high`, so it sets both; if none comes, the corners
    // stay crossed.
    Vector2 low{Infinity, Infinity}, high = -low;
    Ruler{low, high}.Walk(*this);
    if (low.x > high.x) return std::nullopt;
    return Rect::FromCorners(low, high);
}

}  // namespace Morvaine::inline Engine
