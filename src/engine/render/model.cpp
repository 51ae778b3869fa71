/*
 * Turns a model's nested primitives into one mesh for each pair of bone and material. Build runs a
 * PieceBuilder over the parts: Add lays out the copies and mirror images of an entry, and AddCopy
 * appends a shape or an included model, then hands child parts back to Add with the copy's frame
 * as their group. Matrices are thus multiplied from the outermost group inwards, and vertices are
 * stored in the model's space.
 */
#include "engine/render/model.h"

namespace Engine {
namespace {

/// "LeftArm" for "RightArm", and the other way round.
std::string OppositeBone(std::string bone) {
    constexpr std::pair<std::string_view, std::string_view> Sides[] = {
        {"Left", "Right"}, {"Right", "Left"}, {"left", "right"}, {"right", "left"}};
    for (const auto& [side, opposite] : Sides) {
        // Returning at the first match keeps the next row from turning "Right" back into "Left".
        // Only one occurrence is replaced, and a name without a side stays as it is.
        if (const size_t at = bone.find(side); at != bone.npos) return bone.replace(at, side.size(), opposite);
    }
    return bone;
}

bool IsShape(const Primitive& entry) { return entry.parts.empty() && !entry.model; }

/// The pose of each copy of an entry, in its group.
std::vector<Mat4> Copies(const Primitive& entry) {
    // For a shape, `base` is the middle of its underside: unrotated and with size.y = 2, a base at
    // height 0 puts the centre at height 1.
    const Vec3 toCenter = IsShape(entry) ? entry.rotation * Vec3(0, entry.size.y / 2, 0) : Vec3(0);
    const Vec3 center = entry.base ? *entry.base + toCenter : entry.position;
    std::vector<Mat4> copies{Trs(center, entry.rotation, IsShape(entry) ? Vec3(1) : entry.size)};
    for (const Repeat& step : entry.repeat.steps) {
        // Fixed before the loop, so that a step repeats only what earlier steps made: counts of 3
        // and then 2 give 3 and then 6 copies. A count of 1 or less adds nothing.
        const size_t originals = copies.size();
        for (int i = 1; i < step.count; ++i) {
            const auto times = static_cast<float>(i);
            const Mat4 move = Trs(step.offset * times, Euler(step.turn * times), Vec3(1));
            for (size_t original = 0; original < originals; ++original) copies.push_back(move * copies[original]);
        }
    }
    return copies;
}

class PieceBuilder {
public:
    /// Where the entries of a group land in the model.
    struct Frame {
        Mat4 matrix;
        bool oppositeBones = false;
    };

    void Add(const Primitive& entry, const PrimitiveStyle& groupStyle, const Frame& group) {
        const PrimitiveStyle style = entry.Inheriting(groupStyle);
        const Mat4 mirror = Trs({}, {}, {-1, 1, 1});
        for (const Mat4& copy : Copies(entry)) {
            AddCopy(entry, style, {group.matrix * copy, group.oppositeBones});
            // The mirror acts in the group's space, after the entry's own pose, so what lies at x
            // = 2 lands at x = -2. The flag is flipped rather than set, because a mirror within a
            // mirror is back on the original side.
            if (entry.mirror) AddCopy(entry, style, {group.matrix * mirror * copy, !group.oppositeBones});
        }
    }

    std::vector<Model::Piece> pieces;

private:
    void AddCopy(const Primitive& entry, const PrimitiveStyle& style, const Frame& frame) {
        if (IsShape(entry)) {
            MeshOf(style.bone.value_or(""), style.material.value_or(0), frame)
                .Append(entry.BuildShape(style, random), frame.matrix);
        }
        if (entry.model) Include(entry, style, frame);
        for (const Primitive& part : entry.parts) Add(part, style, frame);
    }

    void Include(const Primitive& entry, const PrimitiveStyle& style, const Frame& frame) {
        // Build sets `built` last, so a model reached again while its own parts are being merged
        // still counts as unbuilt, and a cycle ends here instead of recursing forever.
        if (!entry.model->IsBuilt()) throw JsonError("the model \"" + entry.model->GetName() + "\" includes itself");
        // Without `only` even a model with no pieces is accepted; with it, at least one piece must
        // match.
        bool found = entry.only.empty();
        for (const Model::Piece& piece : entry.model->Pieces()) {
            if (!entry.only.empty() && piece.bone != entry.only) continue;
            found = true;
            // A piece chosen through `only` loses its bone, and lands on none unless the style
            // names one.
            const std::string bone = style.bone.value_or(entry.only.empty() ? piece.bone : "");
            MeshOf(bone, style.material.value_or(piece.material), frame)
                .Append(piece.mesh, frame.matrix, style.color ? &*style.color : nullptr);
        }
        if (!found) throw JsonError("the included model has nothing on the bone \"" + entry.only + "\"");
    }

    Mesh& MeshOf(std::string bone, int material, const Frame& frame) {
        if (frame.oppositeBones) bone = OppositeBone(bone);
        for (Model::Piece& piece : pieces) {
            if (piece.bone == bone && piece.material == material) return piece.mesh;
        }
        // The reference holds only until another piece is added, which may move the vector, so
        // callers append to it at once.
        return pieces.emplace_back(Model::Piece{bone, material}).mesh;
    }

    RandomGenerator random;
};

}  // namespace

void Model::Build() {
    if (built) throw std::logic_error("A model is built only once");
    PieceBuilder builder;
    for (const Primitive& part : parts) builder.Add(part, {}, {});
    pieces = std::move(builder.pieces);
    for (Piece& piece : pieces) piece.bounds = piece.mesh.ComputeBounds();
    built = true;
}

std::vector<Vec3> Model::VertexPositions() const {
    std::vector<Vec3> positions;
    for (const Piece& piece : pieces) {
        for (const MeshVertex& vertex : piece.mesh.vertices) positions.push_back(vertex.position);
    }
    // std::unique drops only equal neighbours, so the points are sorted first. The comparison is
    // exact: corners that differ by a rounding error both stay.
    std::ranges::sort(positions, {}, [](Vec3 point) { return std::tuple(point.x, point.y, point.z); });
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    return positions;
}

size_t Model::TriangleCount() const {
    size_t count = 0;
    for (const Piece& piece : pieces) count += piece.mesh.indices.size() / 3;
    return count;
}

}  // namespace Engine
