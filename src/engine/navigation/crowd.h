// How agents keep out of each other's way. It knows nothing of the mesh.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace Engine {

/// Vectors of two lie in the ground plane: x and z.
struct CrowdMember {
    Vec2 position;
    float height = 0;
    float radius = 0;
    Vec2 velocity;
    Vec2 wish;            // the velocity it would choose alone; zero when it stands
    float remaining = 0;  // metres to go; the nearer of two walkers has the right of way
    float stoppingDistance = 0;
};

struct CrowdAdvice {
    Vec2 velocity;
    Vec2 overlap;  // the move that would take it out of its neighbours
};

/// The cost for each member does not grow with their number.
class Crowd {
public:
    /// One for each member; good until the next call.
    std::span<const CrowdAdvice> Advise(std::span<const CrowdMember> members);

private:
    static constexpr int GridSide = 64;  // cells; the grid repeats beyond that

    struct Neighbour {
        const CrowdMember* member;
        Vec2 direction;
        float gap;      // negative when they overlap
        float allowed;  // the speed towards it that closes the gap in time, once it is known that self gives way
    };

    void FillGrid(std::span<const CrowdMember> members);
    Vec2i CellOf(Vec2 position) const;
    int& FirstIn(Vec2i cell) { return firstInCell[(cell.y & (GridSide - 1)) * GridSide + (cell.x & (GridSide - 1))]; }
    void FindNeighbours(std::span<const CrowdMember> members, int index);
    Vec2 Overlap(const CrowdMember& self) const;
    Vec2 Steer(const CrowdMember& self);

    float cellSize = 1;
    std::array<int, GridSide * GridSide> firstInCell{};
    std::vector<int> nextInCell;
    std::vector<Neighbour> neighbours;
    std::vector<CrowdAdvice> advice;
};

}  // namespace Engine
