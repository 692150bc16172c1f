/*
 * Turns the top-level groups of an SVG drawing into a tree of bones, and a set of poses into one
 * matrix and one alpha per bone. LoadSkeleton parses a drawing and shares the result between rigs,
 * Dress fits it to one rig, and Pieces walks it from parents to children. Poses are changed from
 * outside, through the places that FindPart hands out. A written field marks the matrices as
 * outdated, and they are computed again when Pieces or BoneMatrix next asks for them.
 */
#include "engine/animation/rig.hpp"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/content/catalogue.hpp"
#include "engine/engine.hpp"
#include "engine/render/svg/svg_element.hpp"

namespace Morvaine::inline Engine {

REGISTER(Rig);

/// The bones of one drawing, shared by every rig that wears it.
struct Skeleton {
    struct Bone {
        std::string name;
        // An index into `bones`. It may be higher than the bone's own, since a parent can be drawn
        // in front of its child.
        std::optional<size_t> parent;
        /// From the parent's pivot, in world units.
        Vector2 offset;
        Ref<Sprite> sprite;
        bool hidden = false, additive = false;
    };

    std::string address;
    float pixelsPerUnit = 100;
    std::vector<Bone> bones;
    std::vector<size_t> parentsFirst;

    std::optional<size_t> Find(std::string_view name) const {
        const auto found = std::ranges::find(bones, name, &Bone::name);
        return found == bones.end() ? std::nullopt : std::optional<size_t>(found - bones.begin());
    }
};

namespace {

std::map<std::string, std::shared_ptr<const Skeleton>> skeletons;
RESET_ON_SHUTDOWN(skeletons);

// Negates y, because SVG counts it downwards and the world upwards: 30 and 40 become (30, -40).
Vector2 ReadPoint(const SvgElement& element, std::string_view attribute) {
    const std::vector<float> numbers = element.Numbers(attribute, 2);
    if (numbers.empty()) element.Fail(fmt::format("a rig needs {} here", attribute));
    return {numbers[0], -numbers[1]};
}

// Sorts the bones by their number of ancestors, so that a parent comes before its children. A
// chain without a ring has fewer ancestors than there are bones, so a count beyond that number
// proves a ring and ends the walk.
void OrderBones(Skeleton& skeleton) {
    std::vector<size_t> depths;
    for (const Skeleton::Bone& bone : skeleton.bones) {
        size_t depth = 0;
        for (auto above = bone.parent; above; above = skeleton.bones[*above].parent) {
            if (++depth > skeleton.bones.size())
                throw ContentError(fmt::format("the parents of \"{}\" form a ring", bone.name));
        }
        skeleton.parentsFirst.push_back(depths.size());
        depths.push_back(depth);
    }
    std::ranges::sort(skeleton.parentsFirst, {}, [&](size_t bone) { return depths[bone]; });
}

Skeleton ReadSkeleton(const std::string& address, const SvgElement& root) {
    Skeleton skeleton{address, root.Number("data-units", 100), {}, {}};
    std::vector<const SvgElement*> groups;
    for (const SvgElement& group : root.children) {
        if (group.tag != "g" || group.Text("id").empty()) continue;
        groups.push_back(&group);
        Skeleton::Bone& bone = skeleton.bones.emplace_back();
        bone.name = group.Text("id");
        bone.hidden = group.Text("data-hidden") == "true";
        bone.additive = group.Text("data-additive") == "true";
        if (!group.children.empty()) bone.sprite = Catalogue::Load<Sprite>(address + "/" + bone.name);
    }
    // A second pass, because a parent may come later in the file than its child. `groups` and
    // `bones` share their indices.
    for (size_t i = 0; i < groups.size(); ++i) {
        Skeleton::Bone& bone = skeleton.bones[i];
        const std::string_view parent = groups[i]->Text("data-parent");
        bone.parent = skeleton.Find(parent);
        if (!bone.parent && !parent.empty()) groups[i]->Fail(fmt::format("no group is named \"{}\"", parent));
        const Vector2 from =
            bone.parent ? ReadPoint(*groups[*bone.parent], "data-pivot") : ReadPoint(root, "data-origin");
        // With 100 units, a pivot at (50, 80) under a parent's at (50, 120) gives ((50, -80) -
        // (50, -120)) / 100 = (0, 0.4): the bone sits above its parent.
        bone.offset = (ReadPoint(*groups[i], "data-pivot") - from) / skeleton.pixelsPerUnit;
    }
    OrderBones(skeleton);
    return skeleton;
}

std::shared_ptr<const Skeleton> LoadSkeleton(const std::string& address) {
    // This makes an empty entry at once. If reading throws, the entry stays null, and the next
    // call tries again.
    auto& skeleton = skeletons[address];
    if (skeleton) return skeleton;
    const std::vector<std::string> sprites = Catalogue::Addresses(address + "/");
    const ContentFile* file = sprites.empty() ? nullptr : Catalogue::FindFile(sprites.front());
    if (!file) throw ContentError(fmt::format("\"{}\" is not a drawing with bones", address));
    try {
        return skeleton = std::make_shared<Skeleton>(ReadSkeleton(address, SvgElement::Parse(file->Bytes())));
    } catch (const ContentError& error) {
        throw ContentError(fmt::format("{}: {}", file->name, error.what()));
    }
}

}  // namespace

void Rig::Dress() const {
    const auto next = LoadSkeleton(art);
    // Animators point into the poses, so the bones can never change.
    if (skeleton &&
        !std::ranges::equal(skeleton->bones, next->bones, {}, &Skeleton::Bone::name, &Skeleton::Bone::name)) {
        throw ContentError(fmt::format("\"{}\" does not have the bones of \"{}\"", art, skeleton->address));
    }
    // On a later dressing the size is unchanged, so nothing moves in memory and places handed out
    // by FindPart stay valid.
    poses.resize(next->bones.size());
    pieces.resize(next->bones.size());
    for (size_t i = 0; i < pieces.size(); ++i) {
        pieces[i].sprite = next->bones[i].sprite;
        pieces[i].additive = next->bones[i].additive;
        // Hidden bones get their alpha on the first dressing alone. A later change of art keeps
        // the poses as they are, with whatever a clip has shown or hidden.
        if (!skeleton && next->bones[i].hidden) poses[i].alpha = 0;
    }
    skeleton = next;
    outdated = true;
}

void Rig::OnCreated() {
    SpriteRenderer::OnCreated();
    Dress();
}

void Rig::OnFieldWritten(const void* field) {
    outdated = true;
    if (field == &art) Dress();
    SpriteRenderer::OnFieldWritten(field);
}

// May be called before OnCreated, so it dresses the rig itself when needed.
Place Rig::FindPart(std::string_view name) {
    if (!skeleton) Dress();
    const auto bone = skeleton->Find(name);
    return bone ? PlaceOfValue(poses[*bone]) : Place{};
}

std::span<const SpritePiece> Rig::Pieces() const {
    // The flag is cleared only when there is a skeleton, because || stops at the first true
    // operand.
    if (!skeleton || !std::exchange(outdated, false)) return pieces;
    for (const size_t i : skeleton->parentsFirst) {
        const Skeleton::Bone& bone = skeleton->bones[i];
        const BonePose& pose = poses[i];
        const Affine local =
            Affine::From(bone.offset + Vector2{pose.x, pose.y} / skeleton->pixelsPerUnit, pose.angle, pose.scale);
        // Parents come first in this order, so the parent's matrix and alpha already belong to the
        // new pose. The pieces themselves stay in drawing order.
        pieces[i].matrix = bone.parent ? pieces[*bone.parent].matrix * local : local;
        // Alpha is inherited: a bone at 0.5 under a parent at 0.5 is drawn at 0.25, and a hidden
        // parent hides its whole branch.
        pieces[i].color.a = Clamp01(pose.alpha) * (bone.parent ? pieces[*bone.parent].color.a : 1);
    }
    return pieces;
}

const Affine& Rig::BoneMatrix(std::string_view name) const {
    if (!skeleton) Dress();
    const auto bone = skeleton->Find(name);
    if (!bone) throw ContentError(fmt::format("\"{}\" has no bone \"{}\"", art, name));
    // The reference points into `pieces`, so its contents change when a later pose is computed.
    return Pieces()[*bone].matrix;
}

void Rig::LateUpdate() {
    const Affine flip{{flipX ? -1.0f : 1.0f, 0}, {0, flipY ? -1.0f : 1.0f}, {}};
    for (const auto& [bone, socket] : sockets) {
        if (!socket) continue;
        const Affine& matrix = BoneMatrix(bone);
        socket->SetLocalPosition(flip.Point(matrix.origin));
        // The flips are made as half turns, about y for flipX and about x for flipY, so the angle
        // is taken from the unflipped matrix. The position has no such turn and is mirrored by
        // `flip`: with flipX, (0.5, 0.2) becomes (-0.5, 0.2).
        socket->SetLocalEulerAngles({flipY ? 180.0f : 0, flipX ? 180.0f : 0, SignedAngle({1, 0}, matrix.xAxis)});
    }
}

}  // namespace Morvaine::inline Engine
