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
    static int CellIndex(int x, int y) { return (y & (GridSide - 1)) * GridSide + (x & (GridSide - 1)); }
    void FindNeighbours(std::span<const CrowdMember> members, int index);
    Vec2 Overlap(const CrowdMember& self) const;
    Vec2 Steer(const CrowdMember& self);

    float cellSize = 1;
    // The members cell by cell, and in a cell the member made last first: cell c holds the places from cellStart[c] up
    // to cellStart[c + 1]. So the nine cells round a member are a few runs of places, read column by column as finding
    // neighbours tests four at a time. The columns hold some places more than there are members, as the last four
    // read may go beyond the end.
    std::array<int, GridSide * GridSide + 1> cellStart{};
    std::vector<float> placedX;
    std::vector<float> placedY;
    std::vector<float> placedHeight;
    std::vector<float> placedRadius;
    std::vector<int> placedIndex;
    std::vector<int> homeCell;     // of each member
    std::vector<int> withinReach;  // of a member whose neighbours are sought, in the order found
    std::vector<Neighbour> neighbours;
    std::vector<CrowdAdvice> advice;
};

}  // namespace Engine
